// A part's material attributes stay true when a command adds or removes a body, so the product
// attribute tool opens in the right state afterwards: a body without material shows the density
// field and is weighed with it, never with a hidden default density.
#include <functional>
#include <string>
#include <vector>

#include "AssemblyCommandTest.hxx"
#include "NXOpen/Body.hxx"
#include "NXOpen/BodyCollection.hxx"
#include "NXOpen/PartCollection.hxx"
#include "NXOpen/Session.hxx"
#include "nxhost/HostSession.hxx"
#include "nxhost/Materials.hxx"
#include "nxhost/ModelFactory.hxx"
#include "nxhost/ScriptedUser.hxx"

namespace {

using NXOpen::Point3d;
using zentrik::testing::AssemblyCommandTest;

constexpr const char* kAttributeTool = "ZENTRIK_ATTRIBUTETOOL_BTN";
constexpr const char* kOneMaterial = "只有一种材料，重量来自材料";
constexpr const char* kSeveralMaterials = "没有附加材料或者多材料附加，重量叠加计算";
constexpr double kSteelDensity = 7850;  // kg/m³
constexpr double kTypedDensity = 1000;  // kg/m³, typed into the density field

class NewBodiesWeigh : public AssemblyCommandTest {
protected:
    NXOpen::Part* top() { return openPart(inFolder("top.prt")); }
    NXOpen::Part* gear() { return openPart(inFolder("gear.prt")); }

    static void makeSteel(NXOpen::Part& part) {
        for (NXOpen::Body* body : part.Bodies()->ToArray()) nxhost::assignMaterial(*body, "Steel", kSteelDensity);
    }
};

// Each command that adds a body to a part whose one material weighed it, or removes the body
// without material from it; then the attribute tool, with 1000 kg/m³ typed where it asks for a
// density.
TEST_F(NewBodiesWeigh, TheAttributeToolSeesTheBodiesACommandLeft) {
    struct Case {
        const char* command;
        std::function<NXOpen::Part*()> run;  // returns the part to weigh
        std::size_t bodies;
        const char* state;
        bool densityShown;
        double density;  // the one every solid of the weighed part is weighed with
    };
    const Case cases[] = {
        {"standard part import",
         [this] {
             makeSteel(*top());
             nxhost::user()
                 .set("enumTop", "螺钉")
                 .treeClick("tree_control0", "内六角圆柱头螺钉/M8/M8x25.prt")
                 .set("pointPosition", "320,15,10")
                 .press("buttonImport")
                 .close();
             press("ZENTRIK_IMPORTPARTS_BTN");
             return top();
         },
         2, kSeveralMaterials, true, kTypedDensity},
        {"standard feature import",
         [this] {
             makeSteel(*top());
             nxhost::user().set("list_box0", "矩形腔 40x20x10").set("point0", "320,15,10").apply().close();
             press("ZENTRIK_IMPORTSTDFEATURE_BTN");
             return top();
         },
         2, kSeveralMaterials, true, kTypedDensity},
        {"add to component",
         [this] {
             makeSteel(*gear());
             nxhost::user().select("selectionObject", {"body:0"}).select("selectionParent", {"gear"}).ok();
             press("ZENTRIK_ADDOBJ2COMP_BTN");
             return gear();
         },
         2, kSeveralMaterials, true, kTypedDensity},
        {"split product",
         [this] {
             // The steel block stays; the block without material leaves for a new part.
             nxhost::createBlock(*top(), Point3d(0, 200, 0), 10, 10, 10);
             makeSteel(*top());
             nxhost::createBlock(*top(), Point3d(0, 300, 0), 10, 10, 10);
             nxhost::user().select("selectionObject", {"body:2"}).set("stringNewPartName", "insert").ok();
             press("ZENTRIK_SPLITPRODUCT_BTN");
             return top();
         },
         2, kOneMaterial, false, kSteelDensity},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        nxhost::resetSession();
        openAssembly();
        NXOpen::Part* weighed = c.run();
        ASSERT_NE(weighed, nullptr);
        ASSERT_EQ(weighed->Bodies()->ToArray().size(), c.bodies) << transcript();
        const double volume = volumeOf(*weighed);  // mm³

        NXOpen::Session::GetSession()->Parts()->SetDisplay(weighed);
        nxhost::user().add({"show", {"label0"}}).add({"show", {"double0"}});
        // A hidden field cannot be typed into.
        if (c.densityShown) nxhost::user().set("double0", std::to_string(kTypedDensity));
        nxhost::user().press("button0").ok();
        press(kAttributeTool);
        EXPECT_EQ(lastLookAt("label0").properties.at("Label").at(0), c.state);
        EXPECT_EQ(lastLookAt("double0").properties.at("Show").at(0), c.densityShown ? "true" : "false");
        EXPECT_NEAR(weighed->GetRealAttribute("MassPropMass"), volume * 1e-9 * c.density, 1e-9) << transcript();
    }
}

}  // namespace
