// One attribute of a part as the part keeps it.
#pragma once

#include <string>

namespace nxhost {

struct PartAttribute {
    enum class Type { Number, String };

    std::string category;
    std::string title;  // unique in its part
    Type type = Type::String;
    std::string text;     // the value of a string attribute
    double number = 0.0;  // the value of a number attribute
    std::string units;    // of a number attribute; may be empty
};

}  // namespace nxhost
