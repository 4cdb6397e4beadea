// The JSON text of a part file read as a document. The JSON library names a fault in its own words
// and quotes what it read last (kilobytes of a damaged body text); a reason here says where in the
// file the fault is.
#pragma once

#include <string>

#include <nlohmann/json.hpp>

namespace nxhost {

// The document of the text. Throws std::runtime_error with a reason for the user: a syntax error
// by its line and column, a number no double holds (1e999) by the field it is the value of, as a
// JSON pointer ("/sections/model/distanceTolerance").
nlohmann::json parsePartFileJson(const std::string& text);

}  // namespace nxhost
