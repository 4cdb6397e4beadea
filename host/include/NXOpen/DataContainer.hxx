// Named values kept with an object of the host's user interface (a tree node's data).
#pragma once

#include <map>
#include <string>

#include "NXOpen/NXString.hxx"

namespace NXOpen {

class DataContainer {
public:
    // Adds the value under the name, or replaces the one it held.
    void AddString(const NXString& name, const NXString& value) { strings_[name.str()] = value.str(); }
    // Throws NXException for a name that holds no text.
    NXString GetString(const NXString& name) const;
    bool HasString(const NXString& name) const { return strings_.count(name.str()) != 0; }

    // Host side: every value by name.
    const std::map<std::string, std::string>& Strings() const { return strings_; }

private:
    std::map<std::string, std::string> strings_;
};

}  // namespace NXOpen
