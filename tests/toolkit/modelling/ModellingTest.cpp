/*
 * Helpers for the modelling tests, all reading the current work part at each call, so they show
 * what a pressed button changed. SetUp runs the toolkit set-up first and then opens a new part, so
 * every test starts on an empty part.
 */
#include "ModellingTest.hxx"

#include "NXOpen/BodyCollection.hxx"
#include "NXOpen/CurveCollection.hxx"
#include "NXOpen/Features/FeatureCollection.hxx"
#include "NXOpen/NXException.hxx"
#include "NXOpen/NXObjectManager.hxx"
#include "NXOpen/PointCollection.hxx"

namespace zentrik::testing {

void ModellingTest::SetUp() {
    ToolkitTest::SetUp();
    openNewPart();
}

std::vector<NXOpen::Body*> ModellingTest::bodies() const { return nxhost::testing::workPart().Bodies()->ToArray(); }

std::vector<NXOpen::Curve*> ModellingTest::curves() const { return nxhost::testing::workPart().Curves()->ToArray(); }

std::vector<NXOpen::Point*> ModellingTest::points() const { return nxhost::testing::workPart().Points()->ToArray(); }

int ModellingTest::featureCount(const std::string& type) const {
    int count = 0;
    for (NXOpen::Features::Feature* feature : nxhost::testing::workPart().Features()->ToArray())
        count += feature->FeatureType().str() == type;
    return count;
}

// A tag whose object is gone counts as not alive whether the lookup returns null or throws an
// NXException.
bool ModellingTest::alive(tag_t tag) {
    try {
        return NXOpen::NXObjectManager::Get(tag) != nullptr;
    } catch (const NXOpen::NXException&) {
        return false;
    }
}

}  // namespace zentrik::testing
