// Session control for the runner and the tests.
#pragma once

#include <string>

namespace NXOpen {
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

// Creates a part file with no objects (units: 1 metric, 2 inch) and closes it again.
void createEmptyPartFile(const std::string& path, int units);

// A part's contents as `nxhost info` prints them.
std::string describePart(const NXOpen::Part& part);

}  // namespace nxhost
