// Session control for the runner and the tests.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace NXOpen {
class BasePart;
class Part;
}

namespace nxhost {

// A fresh session: parts closed, logs, script, faults and counters cleared. Tags keep counting.
void resetSession();

// The application the user is in, as UF_ask_application_module answers it (UF_APP_* codes of
// uf/uf.h). A fresh session is in modelling.
void setApplicationModule(int module);
int applicationModule();

// The session's translucency display (the user's visualisation preference); on in a fresh session.
void setTranslucencyDisplay(bool on);
bool translucencyDisplay();

// Creates a part file with no objects (units: 1 metric, 2 inch) and closes it again. Throws
// NXOpen::NXException naming the file when something is at that path already, unless replace is
// true: a new part must not silently take the place of an existing one.
void createEmptyPartFile(const std::string& path, int units, bool replace = false);

// A part's contents as `nxhost info` prints them.
std::string describePart(const NXOpen::Part& part);
// The same, section by section (model, drawings, PMI, CAM ...) with each section's name, the model
// even while it holds nothing, and with every object's tag given, also where `info` names an
// object without it: what two descriptions of one part are matched by, object by object. A part
// whose file held no model gets its model (at its defaults) here, as any command would give it one.
std::vector<std::pair<std::string, std::string>> describeSections(NXOpen::Part& part);

// What is not sound in the part, one line each naming the object: bodies that the kernel's own
// analysis finds invalid (a face whose wire is open, a solid of negative volume or with an open
// shell) and features whose outputs no longer exist. Empty for a sound part.
std::vector<std::string> checkPart(const NXOpen::BasePart& part);

}  // namespace nxhost
