// Split product: a new component part is made next to its parent's file and the selected body is
// moved into it by a WAVE link, keeping its place in the assembly; refusals make nothing and a
// failed link leaves the source body.
#include <filesystem>
#include <string>
#include <vector>

#include "AssemblyCommandTest.hxx"
#include "NXOpen/Assemblies/Component.hxx"
#include "NXOpen/Assemblies/ComponentAssembly.hxx"
#include "NXOpen/BodyCollection.hxx"
#include "NXOpen/PartCollection.hxx"
#include "NXOpen/Session.hxx"
#include "TestGeometry.hxx"
#include "nxhost/Faults.hxx"
#include "nxhost/HostEvents.hxx"
#include "nxhost/HostSession.hxx"
#include "nxhost/ModelFactory.hxx"
#include "nxhost/ScriptedUser.hxx"
#include "nxhost/ShownBlocks.hxx"
#include "uf/uf_modl.h"

namespace {

using zentrik::testing::AssemblyCommandTest;
using Texts = std::vector<std::string>;

constexpr const char* kButton = "ZENTRIK_SPLITPRODUCT_BTN";
constexpr const char* kNoName = "部件名不能为空";
constexpr const char* kUndoMark = "New Component File";
constexpr const char* kNoBody = "没有选择对象，只创建空装配节点";
constexpr const char* kNameNotAFileName =
    "部件名会成为文件名：不能是“.”或“..”，不能含有 \\ / : * ? \" < > | 或控制字符，首尾也不能是空格或点，也不能是设备名（con、prn、aux、nul、com1–com9、lpt1–lpt9）！";
// The block of top.prt of the fixture, 40 × 30 × 10 mm.
constexpr double kTopBlockVolume = 12000.0;

class SplitProduct : public AssemblyCommandTest {
protected:
    NXOpen::Part* top() { return openPart(inFolder("top.prt")); }
    // The component of that name at the first level of the open assembly; null when there is none.
    NXOpen::Assemblies::Component* component(NXOpen::BasePart& holder, const std::string& name) {
        NXOpen::Assemblies::Component* root = holder.ComponentAssembly()->RootComponent();
        if (root == nullptr) return nullptr;
        for (NXOpen::Assemblies::Component* child : root->GetChildren())
            if (child->DisplayName().str() == name) return child;
        return nullptr;
    }
    static bool exists(const std::string& path) { return std::filesystem::exists(path); }
    // The command's invisible marks set and not deleted again: a refusal must leave none behind in
    // the user's undo list.
    static long marksLeft() {
        long left = 0;
        for (const nxhost::HostEvent& event : nxhost::events()) {
            if (event.text != kUndoMark) continue;
            if (event.kind == nxhost::EventKind::UndoMark) ++left;
            if (event.kind == nxhost::EventKind::UndoMarkDeleted) --left;
        }
        return left;
    }
    static std::size_t marksSet() { return nxhost::eventsOf(nxhost::EventKind::UndoMark).size(); }
};

// Default settings: the link is broken and the source deleted; the new part's body has the volume
// and the place of the source (the new component lies at the absolute origin).
TEST_F(SplitProduct, TheBodyMovesIntoANewComponentNextToTheWorkPart) {
    openAssembly();
    nxhost::user().select("selectionObject", {"body:0"}).set("stringNewPartName", "insert").ok();
    press(kButton);
    EXPECT_TRUE(messages().empty()) << transcript();

    EXPECT_TRUE(exists(inFolder("insert.prt")));
    NXOpen::Part* insert = openPart(inFolder("insert.prt"));
    ASSERT_NE(insert, nullptr);
    EXPECT_EQ(insert->Bodies()->ToArray().size(), 1u);
    EXPECT_NEAR(volumeOf(*insert), kTopBlockVolume, 1e-6);
    EXPECT_EQ(boxOf(*insert), "300 0 0 340 30 10");
    EXPECT_TRUE(top()->Bodies()->ToArray().empty()) << "the source body is deleted";
    NXOpen::Assemblies::Component* made = component(*top(), "insert");
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->Prototype(), insert);
    EXPECT_EQ(NXOpen::Session::GetSession()->Parts()->Work(), top()) << "the work part comes back";

    // Saved and opened again, the new part file holds the body.
    insert->Save();
    nxhost::resetSession();
    NXOpen::Session::GetSession()->Parts()->Open(inFolder("insert.prt"));
    EXPECT_NEAR(volumeOf(*openPart(inFolder("insert.prt"))), kTopBlockVolume, 1e-6);
}

// Under a picked component placed off the identity the file lies next to that component's file,
// and the copy is placed so that it keeps its place in the assembly.
TEST_F(SplitProduct, UnderAPickedComponentTheCopyKeepsItsPlaceInTheAssembly) {
    openAssembly();
    nxhost::user()
        .select("selectionObject", {"body:0"})
        .select("selectionParent", {"plate"})
        .set("stringNewPartName", "insert")
        .ok();
    press(kButton);
    EXPECT_TRUE(messages().empty()) << transcript();
    EXPECT_TRUE(exists(inFolder("sub/insert.prt")));
    EXPECT_FALSE(exists(inFolder("insert.prt")));
    NXOpen::Part* insert = openPart(inFolder("sub/insert.prt"));
    ASSERT_NE(insert, nullptr);
    // The plate lies at (200, 0, 0) turned a quarter about Z: x of the plate is y of the assembly.
    EXPECT_EQ(boxOf(*insert), "0 -140 0 30 -100 10");
    NXOpen::Part* plate = openPart(inFolder("sub/plate.prt"));
    ASSERT_NE(plate, nullptr);
    EXPECT_NE(component(*plate, "insert"), nullptr);
    EXPECT_EQ(component(*top(), "insert"), nullptr);
    EXPECT_EQ(NXOpen::Session::GetSession()->Parts()->Work(), top());
}

TEST_F(SplitProduct, AnAssociativeCopyFollowsItsSourceAndTheSourceStays) {
    openAssembly();
    nxhost::user()
        .select("selectionObject", {"body:0"})
        .set("stringNewPartName", "insert")
        .set("toggleAssociate", "true")
        .ok();
    press(kButton);
    EXPECT_TRUE(messages().empty()) << transcript();
    ASSERT_EQ(top()->Bodies()->ToArray().size(), 1u);
    NXOpen::Part* insert = openPart(inFolder("insert.prt"));
    ASSERT_NE(insert, nullptr);

    // A rounded edge changes the source's shape: the update carries it over to the copy.
    NXOpen::Body* source = top()->Bodies()->ToArray().front();
    nxhost::createEdgeBlend(*source->GetEdges().front(), 2.0);
    nxhost::testing::UfSession uf;
    ASSERT_EQ(UF_MODL_update(), 0);
    EXPECT_LT(volumeOf(*insert), kTopBlockVolume);
    EXPECT_NEAR(volumeOf(*insert), volumeOf(*top()), 1e-6);
}

TEST_F(SplitProduct, WithoutABodyOnlyTheEmptyComponentIsMade) {
    openAssembly();
    nxhost::user().set("stringNewPartName", "empty").apply();
    for (const char* id : {"toggleAssociate", "toggleDeleteObjects"}) nxhost::user().add({"show", {id}});
    nxhost::user().cancel();
    press(kButton);
    EXPECT_EQ(messages(), Texts{kNoBody});
    EXPECT_TRUE(exists(inFolder("empty.prt")));
    EXPECT_NE(component(*top(), "empty"), nullptr);
    EXPECT_EQ(top()->Bodies()->ToArray().size(), 1u);
    for (const nxhost::ShownBlock& shown : nxhost::shownBlocks()) EXPECT_EQ(shown.properties.at("Show").front(), "false");
}

// Refused names and existing files make nothing: no file, no component, the body stays.
TEST_F(SplitProduct, RefusalsMakeNothing) {
    struct Case {
        std::string name;
        std::string message;
        long marksKept = 0;  // the command's marks left in the undo list
    };
    const Case cases[] = {
        // No name typed keeps the mark the command set; every other refusal takes its mark away.
        {"", kNoName, 1},
        {"../insert", kNameNotAFileName},
        {"sub\\insert", kNameNotAFileName},
        {"c:insert", kNameNotAFileName},
        {"in*sert", kNameNotAFileName},
        {"..", kNameNotAFileName},
        {" insert", kNameNotAFileName},
        {"insert.", kNameNotAFileName},
        // The platform keeps these names for devices, with any extension and in any letter case.
        {"con", kNameNotAFileName},
        {"Prn", kNameNotAFileName},
        {"NUL.insert", kNameNotAFileName},
        {"com9", kNameNotAFileName},
        {"lpt1", kNameNotAFileName},
        {"gear", "部件文件已经存在，不会覆盖，请换一个部件名：" + inFolder("gear.prt")},
        // File names are compared without regard to letter case.
        {"GEAR", "部件文件已经存在，不会覆盖，请换一个部件名：" + inFolder("GEAR.prt")},
        {"Top", "部件文件已经存在，不会覆盖，请换一个部件名：" + inFolder("Top.prt")},
    };
    const auto before = snapshot(scratch().path());
    for (const Case& c : cases) {
        SCOPED_TRACE("\"" + c.name + "\"");
        nxhost::resetSession();
        openAssembly();
        nxhost::user().select("selectionObject", {"body:0"}).set("stringNewPartName", c.name).apply().cancel();
        press(kButton);
        EXPECT_EQ(messages(), Texts{c.message});
        EXPECT_EQ(marksLeft(), c.marksKept);
        EXPECT_EQ(snapshot(scratch().path()), before);
        EXPECT_EQ(top()->Bodies()->ToArray().size(), 1u);
        EXPECT_EQ(top()->ComponentAssembly()->RootComponent()->GetChildren().size(), 2u);
        EXPECT_EQ(NXOpen::Session::GetSession()->Parts()->Work(), top());
    }
}

// A failed link or update stops before the source is touched.
TEST_F(SplitProduct, AFailedLinkKeepsTheSourceBody) {
    for (const char* call : {"UF_WAVE_create_linked_body", "UF_MODL_update", "UF_WAVE_set_link_data"}) {
        SCOPED_TRACE(call);
        nxhost::resetSession();
        std::filesystem::remove(inFolder("insert.prt"));
        openAssembly();
        nxhost::injectFault(call, nxhost::FaultKind::ErrorStatus, 1005);
        nxhost::user().select("selectionObject", {"body:0"}).set("stringNewPartName", "insert").apply().cancel();
        press(kButton);
        ASSERT_EQ(messages().size(), 1u);
        EXPECT_NE(messages().front().find("源实体没有删除"), std::string::npos) << messages().front();
        EXPECT_EQ(top()->Bodies()->ToArray().size(), 1u);
        EXPECT_EQ(NXOpen::Session::GetSession()->Parts()->Work(), top());
    }
}

// The options of the dialog reach the new component.
TEST_F(SplitProduct, LayerAndReferenceSetOptionsReachTheComponent) {
    struct Case {
        std::string layerSetting, layer, referenceSetting, referenceSet;
        int expectedLayer;
        std::string expectedReferenceSet;
    };
    const Case cases[] = {
        {"0", "", "0", "", -1, "MODEL"},
        {"1", "", "1", "", 0, "Entire Part"},
        {"2", "42", "2", "BODY", 42, "BODY"},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.layerSetting + "/" + c.referenceSetting);
        nxhost::resetSession();
        openAssembly();
        const std::string name = "options" + std::to_string(++n);
        nxhost::ScriptedUser& user = nxhost::user();
        user.set("LayerSetting", c.layerSetting).set("enumReferenceSet", c.referenceSetting);
        if (!c.layer.empty()) user.set("integerLayer", c.layer);
        if (!c.referenceSet.empty()) user.set("stringReferenceSet", c.referenceSet);
        user.set("stringNewPartName", name).ok();
        press(kButton);
        NXOpen::Assemblies::Component* made = component(*top(), name);
        ASSERT_NE(made, nullptr);
        EXPECT_EQ(made->Layer(), c.expectedLayer);
        EXPECT_EQ(made->ReferenceSet().str(), c.expectedReferenceSet);
    }
}

}  // namespace

namespace {

// A picked parent whose part is not loaded is refused; a host exception in the middle shows the
// error box; either way the user's work part comes back.
TEST_F(SplitProduct, TheWorkPartComesBackAfterARefusedParentOrAnException) {
    // The gear's part fails to load with the assembly.
    nxhost::injectFault("PartLoad::component", nxhost::FaultKind::ErrorStatus, 1020);
    openAssembly();
    nxhost::user()
        .select("selectionObject", {"body:0"})
        .select("selectionParent", {"gear"})
        .set("stringNewPartName", "insert")
        .apply()
        .cancel();
    press(kButton);
    EXPECT_EQ(messages(), Texts{"所选父组件没有加载！"});
    EXPECT_FALSE(exists(inFolder("insert.prt")));
    EXPECT_EQ(NXOpen::Session::GetSession()->Parts()->Work(), top());

    nxhost::resetSession();
    openAssembly();
    nxhost::injectFault("CreateNewComponentBuilder::Commit", nxhost::FaultKind::StandardException);
    nxhost::user()
        .select("selectionObject", {"body:0"})
        .select("selectionParent", {"plate"})
        .set("stringNewPartName", "insert")
        .apply()
        .cancel();
    press(kButton);
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_EQ(boxes().front().title, "Block Styler");
    EXPECT_EQ(marksSet(), 1u);
    EXPECT_EQ(marksLeft(), 0);
    EXPECT_FALSE(exists(inFolder("sub/insert.prt")));
    EXPECT_EQ(top()->Bodies()->ToArray().size(), 1u);
    EXPECT_EQ(NXOpen::Session::GetSession()->Parts()->Work(), top()) << "not the plate picked as parent";
}

}  // namespace
