// The preset-tolerance and symbol dialogs on a copy of the sample drawing (diameter D30,
// horizontal W80, radius R12, hole H25 with the text after "MAX", cylindrical C600): what a
// dimension holds afterwards, read back through the procedural interface.
#pragma once

#include <string>
#include <vector>

#include "FitToleranceDialogTest.hxx"
#include "uf/uf_drf.h"

namespace wizardtest {

struct Preferences {
    int mpi[UF_DRF_OBJECT_INTEGER_PREFERENCES] = {};
    double mpr[UF_DRF_OBJECT_REAL_PREFERENCES] = {};
    std::string radius;
    std::string diameter;
};

// The sample-drawing fixture of the limits-and-fits tests, with the wizard's own reads.
class WizardDialogTest : public fittest::FitToleranceDialogTest {
protected:
    // The dimension's drafting preferences now.
    static Preferences preferences(const std::string& name);
    static std::vector<std::string> textBefore(const std::string& name);
    static double spaceFactor(const std::string& name);
    // Replaces the key's line in the test's config.dat; an empty value removes the key.
    void setConfig(const std::string& key, const std::string& value);
    // The texts the last "show" of each block printed for its property.
    static bool shownVisible(const std::string& block) { return shown(block, "Show") == "true"; }
};

}  // namespace wizardtest
