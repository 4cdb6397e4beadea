// Writing a part file from code, for test parts and the committed sample parts.
#pragma once

#include <functional>
#include <string>

namespace NXOpen {
class Part;
}

namespace nxhost::testing {

// Makes a new part (units 2: inches, otherwise millimetres), lets fill give it its objects, saves
// and closes it; the session's work and display parts are as before.
void writeNewPart(const std::string& path, int units, const std::function<void(NXOpen::Part&)>& fill);

}  // namespace nxhost::testing
