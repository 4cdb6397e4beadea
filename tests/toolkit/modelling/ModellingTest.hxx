// Presses the general toolkit's modelling buttons on a new, empty metric work part; the tests add the
// geometry they need.
#pragma once

#include <string>
#include <vector>

#include "../entry/ToolkitTest.hxx"
#include "NXOpen/Body.hxx"
#include "NXOpen/Curve.hxx"
#include "NXOpen/Part.hxx"
#include "NXOpen/Point.hxx"
#include "TestGeometry.hxx"

namespace zentrik::testing {

class ModellingTest : public ToolkitTest {
protected:
    void SetUp() override;

    NXOpen::Part& part() { return nxhost::testing::workPart(); }
    std::vector<NXOpen::Body*> bodies() const;
    std::vector<NXOpen::Curve*> curves() const;
    std::vector<NXOpen::Point*> points() const;
    // The work part's features of that type ("UNITE", "BLOCK" ...).
    int featureCount(const std::string& type) const;
    // Whether the tag still stands for an object.
    static bool alive(tag_t tag);
};

}  // namespace zentrik::testing
