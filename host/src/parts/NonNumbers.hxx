// Where a JSON document holds a floating-point value that is not a finite number. JSON has no
// spelling for infinities and NaN (they would be written as null), so a file holding one cannot be
// read back as what was saved.
#pragma once

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace nxhost {

// The JSON pointer of the first such value in document order ("/sections/model/points/0/..."), or
// nothing when every number is finite. Walks without recursion, whatever the nesting.
std::optional<std::string> firstNonNumber(const nlohmann::json& document);

}  // namespace nxhost
