// Add to component: the selected body is linked into the picked component's part where it keeps
// its place in the assembly; both selections are needed.
#include <string>
#include <vector>

#include "AssemblyCommandTest.hxx"
#include "NXOpen/BodyCollection.hxx"
#include "NXOpen/PartCollection.hxx"
#include "NXOpen/Session.hxx"
#include "TestGeometry.hxx"
#include "nxhost/Faults.hxx"
#include "nxhost/HostEvents.hxx"
#include "nxhost/HostSession.hxx"
#include "nxhost/ModelFactory.hxx"
#include "nxhost/ScriptedUser.hxx"
#include "uf/uf_modl.h"

namespace {

using zentrik::testing::AssemblyCommandTest;
using Texts = std::vector<std::string>;

constexpr const char* kButton = "ZENTRIK_ADDOBJ2COMP_BTN";

class AddToComponent : public AssemblyCommandTest {
protected:
    NXOpen::Part* top() { return openPart(inFolder("top.prt")); }
    NXOpen::Part* plate() { return openPart(inFolder("sub/plate.prt")); }
    NXOpen::Part* gear() { return openPart(inFolder("gear.prt")); }
};

// Default settings: an unlinked copy in the plate's coordinates, the source deleted.
TEST_F(AddToComponent, TheBodyMovesIntoTheComponentKeepingItsPlace) {
    struct Case {
        const char* body;
        std::string box;  // in the plate's coordinates
        double volume;
    };
    const Case cases[] = {
        // The block of top itself at (300, 0, 0).
        {"body:0", "0 -140 0 30 -100 10", 12000.0},
        // The gear's block picked in the gear component (at the identity): linked from its prototype.
        {"gear/body:0", "0 100 0 50 200 20", 100000.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body);
        nxhost::resetSession();
        openAssembly();
        nxhost::user().select("selectionObject", {c.body}).select("selectionParent", {"plate"}).ok();
        press(kButton);
        EXPECT_TRUE(messages().empty()) << transcript();
        ASSERT_EQ(plate()->Bodies()->ToArray().size(), 1u);
        EXPECT_EQ(boxOf(*plate()), c.box);
        EXPECT_NEAR(volumeOf(*plate()), c.volume, 1e-6);
        EXPECT_EQ(top()->Bodies()->ToArray().size() + gear()->Bodies()->ToArray().size(), 1u) << "the source is deleted";
        EXPECT_EQ(NXOpen::Session::GetSession()->Parts()->Work(), top());
    }
}

TEST_F(AddToComponent, AnAssociativeCopyFollowsItsSource) {
    openAssembly();
    nxhost::user()
        .select("selectionObject", {"body:0"})
        .select("selectionParent", {"plate"})
        .set("toggleAssociate", "true")
        .ok();
    press(kButton);
    EXPECT_TRUE(messages().empty()) << transcript();
    ASSERT_EQ(top()->Bodies()->ToArray().size(), 1u) << "the source stays";
    NXOpen::Body* source = top()->Bodies()->ToArray().front();
    nxhost::createEdgeBlend(*source->GetEdges().front(), 2.0);
    nxhost::testing::UfSession uf;
    ASSERT_EQ(UF_MODL_update(), 0);
    EXPECT_NEAR(volumeOf(*plate()), volumeOf(*top()), 1e-6);
    EXPECT_LT(volumeOf(*plate()), 12000.0);
}

// Without both selections, or with a component whose part is not loaded, nothing is linked.
TEST_F(AddToComponent, MissingSelectionsAreRefused) {
    struct Case {
        const char* why;
        std::vector<std::string> body, component;
        std::string message;
    };
    const Case cases[] = {
        {"nothing", {}, {}, "请选择要加入实体的组件！"},
        {"no component", {"body:0"}, {}, "请选择要加入实体的组件！"},
        {"no body", {}, {"plate"}, "请选择要加入组件的实体！"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        nxhost::resetSession();
        openAssembly();
        if (!c.body.empty()) nxhost::user().select("selectionObject", c.body);
        if (!c.component.empty()) nxhost::user().select("selectionParent", c.component);
        nxhost::user().apply().cancel();
        press(kButton);
        EXPECT_EQ(messages(), Texts{c.message});
        EXPECT_TRUE(plate()->Bodies()->ToArray().empty());
        EXPECT_EQ(top()->Bodies()->ToArray().size(), 1u);
    }
}

TEST_F(AddToComponent, AComponentWhosePartIsNotLoadedIsRefused) {
    // The gear's part fails to load with the assembly.
    nxhost::injectFault("PartLoad::component", nxhost::FaultKind::ErrorStatus, 1020);
    openAssembly();
    nxhost::user().select("selectionObject", {"body:0"}).select("selectionParent", {"gear"}).apply().cancel();
    press(kButton);
    EXPECT_EQ(messages(), Texts{"所选组件没有加载！"});
    EXPECT_EQ(top()->Bodies()->ToArray().size(), 1u);
}

TEST_F(AddToComponent, AFailedLinkKeepsTheSourceAndTheWorkPart) {
    openAssembly();
    nxhost::injectFault("UF_WAVE_create_linked_body", nxhost::FaultKind::ErrorStatus, 1005);
    nxhost::user().select("selectionObject", {"body:0"}).select("selectionParent", {"plate"}).apply().cancel();
    press(kButton);
    EXPECT_EQ(messages(), Texts{"链接实体失败，源实体没有删除！ (1005)"});
    EXPECT_EQ(top()->Bodies()->ToArray().size(), 1u);
    EXPECT_TRUE(plate()->Bodies()->ToArray().empty());
    EXPECT_EQ(NXOpen::Session::GetSession()->Parts()->Work(), top());
}

// A copy that would reach out of the modelling range in the component's part is refused by the
// host: the command's message carries the host's status, and the host's reason, naming the range,
// is a host error line. Nothing is linked and the source stays.
TEST_F(AddToComponent, ALinkOutOfTheModellingRangeIsRefusedWithTheHostsReason) {
    allowHostErrors();
    openAssembly();
    // Inside the range in top; in the plate, placed at x = 200 and turned, its copy would lie past y = 1000000.
    nxhost::createBlock(*top(), NXOpen::Point3d(-999999, 0, 0), 9, 9, 9);
    nxhost::user().select("selectionObject", {"body:1"}).select("selectionParent", {"plate"}).apply().cancel();
    press(kButton);
    EXPECT_EQ(messages(), Texts{"链接实体失败，源实体没有删除！ (1100)"}) << transcript();
    const std::vector<nxhost::HostEvent> errors = nxhost::eventsOf(nxhost::EventKind::HostError);
    ASSERT_EQ(errors.size(), 1u) << transcript();
    EXPECT_EQ(errors[0].text, "UF_WAVE_create_linked_body: The body lies outside the modelling range of ±1000000 mm");
    EXPECT_EQ(top()->Bodies()->ToArray().size(), 2u);
    EXPECT_TRUE(plate()->Bodies()->ToArray().empty());
    EXPECT_EQ(NXOpen::Session::GetSession()->Parts()->Work(), top());
}

}  // namespace
