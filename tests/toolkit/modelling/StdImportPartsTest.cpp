// Standard feature import: the list and pictures from STDFeatureSet.dat, the point enabled while a
// feature is chosen, and the import at the WCS with its refusals.
#include <array>
#include <string>
#include <vector>

#include "ModellingTest.hxx"
#include "NXOpen/Body.hxx"
#include "NXOpen/BodyCollection.hxx"
#include "NXOpen/WCS.hxx"
#include "NewPartFile.hxx"
#include "nxhost/ModelFactory.hxx"
#include "uf/uf_modl.h"

namespace {

using NXOpen::Point3d;
using nxhost::EventKind;
using Texts = std::vector<std::string>;

constexpr const char* kButton = "ZENTRIK_IMPORTSTDFEATURE_BTN";
// The message expected whenever OK finds no feature chosen, as in the first three refusal cases
// below.
constexpr const char* kChooseOne = "请选择一个标准件特征导入";
constexpr const char* kSettings = "Data/standardFeaturePart/STDFeatureSet.dat";

class StdImportParts : public zentrik::testing::ModellingTest {
protected:
    // Part files and pictures are looked up in this install folder, and the expected picture paths
    // are built from it.
    std::string featureFolder() { return install().data("standardFeaturePart"); }

    // A 40 x 20 x 10 pocket tool body below z = 0, centred on the origin, named and on a layer of
    // its own.
    void addFeaturePart(const std::string& name) {
        // The block's corner (-20, -10, -10) and its size 40 x 20 x 10 give x from -20 to 20, y
        // from -10 to 10 and z from -10 to 0.
        nxhost::testing::writeNewPart(featureFolder() + "/" + name, 1, [](NXOpen::Part& part) {
            NXOpen::Body* pocket = nxhost::createBlock(part, Point3d(-20, -10, -10), 40, 20, 10);
            pocket->SetName("POCKET");
            pocket->SetLayer(12);
        });
    }

    static Texts picturesShown() {
        Texts shown;
        for (const nxhost::HostEvent& event : nxhost::eventsOf(EventKind::ImageShown)) shown.push_back(event.text);
        return shown;
    }

    static std::vector<std::array<double, 6>> bodyBoxes() { return nxhost::testing::workPartBodyBoxes(); }
};

TEST_F(StdImportParts, TheListFollowsTheSettingsFileAndAChosenFeatureShowsItsPicture) {
    // A comment line, an empty line, a valid line, a two-field line and a four-field line: only
    // Pocket and Boss should reach the list, and the fourth field is ignored.
    install().write(kSettings,
                    "# name,part,picture\n"
                    "\n"
                    "Pocket,pocket.prt,pocket.bmp\n"
                    "Too short,pocket.prt\n"
                    "Boss,boss.prt, boss.bmp,extra field\n");
    // The point block is shown once before a feature is chosen and once after Boss is chosen, so
    // its Enable value is recorded in both states.
    nxhost::user()
        .add({"show", {"list_box0"}})
        .add({"show", {"point0"}})
        .set("list_box0", "Boss")
        .add({"show", {"point0"}})
        .close();
    press(kButton);

    EXPECT_EQ(lastLookAt("list_box0").properties.at("ListItems"), (Texts{"Pocket", "Boss"}))
        << "a line of fewer than three fields is left out of every list";
    // The empty picture first; then the chosen feature's, a leading blank of its field kept.
    EXPECT_EQ(picturesShown(), (Texts{featureFolder() + "/imageEmptyName.bmp", featureFolder() + "/ boss.bmp"}));
    std::vector<std::string> enabled;
    // The Enable value of each showing of the point block, in order.
    for (const auto& block : nxhost::shownBlocks())
        if (block.id == "point0") enabled.push_back(block.properties.at("Enable").at(0));
    EXPECT_EQ(enabled, (Texts{"false", "true"}));
}

TEST_F(StdImportParts, ApplyImportsTheChosenFeatureAtThePointLikeTheWcs) {
    addFeaturePart("pocket.prt");
    install().write(kSettings, "Pocket,pocket.prt,pocket.bmp\n");
    // The WCS turned 90 degrees about Z: the 40 mm length runs along Y.
    part().WCS()->SetOriginAndMatrix(Point3d(0, 0, 0), nxhost::testing::rotationAboutZ(nxhost::testing::radians(90)));
    // Worked case: the pocket's local x (-20..20) runs along global Y and its local y (-10..10)
    // along global -X. Moved to (100, 50, 20), that gives X 90..110, Y 30..70 and Z 10..20, which
    // is the expected min-then-max box.
    nxhost::user().set("list_box0", "Pocket").set("point0", "100,50,20").apply().close();
    press(kButton);
    const auto boxes = bodyBoxes();
    ASSERT_EQ(boxes.size(), 1u) << transcript();
    const std::array<double, 6> expected{90, 30, 10, 110, 70, 20};
    for (std::size_t i = 0; i < 6; ++i) EXPECT_NEAR(boxes[0][i], expected[i], 1e-7) << i;
    // The feature keeps its name and the layer it has in its own part.
    const NXOpen::Body* pocket = part().Bodies()->ToArray().front();
    EXPECT_EQ(pocket->Name().str(), "POCKET");
    EXPECT_EQ(pocket->Layer(), 12);
}

TEST_F(StdImportParts, RefusalsAndFailuresKeepTheDialogOpen) {
    struct Case {
        const char* name;
        std::string settings;  // empty: no settings file
        std::vector<nxhost::UserAction> actions;
        Texts messages;
        bool boxShown;
    };
    // The no-settings case expects this full path in its message, so it is taken from the install.
    const std::string settingsPath = install().path(kSettings);
    const Case cases[] = {
        {"nothing chosen", "Pocket,pocket.prt,pocket.bmp\n", {}, {kChooseOne}, false},
        {"only comments and empty lines", "# nothing here\n\n", {}, {kChooseOne}, false},
        {"no settings file", "", {}, {"配置文件打开失败，请联系Zentrik管理员!", "没有找到配置文件:" + settingsPath, kChooseOne}, false},
        {"a part file that is missing", "Gone,gone.prt,gone.bmp\n", {{"set", {"list_box0", "Gone"}}}, {}, true},
    };
    // All cases run in one session, so the counts taken before each press let only that press's
    // new messages and boxes be compared.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::size_t messagesBefore = messages().size();
        const std::size_t boxesBefore = boxTexts().size();
        // An empty settings string stands for a missing file and removes it.
        if (c.settings.empty())
            install().remove(kSettings);
        else
            install().write(kSettings, c.settings);
        for (const nxhost::UserAction& action : c.actions) nxhost::user().add(action);
        // Each case presses OK and then Close; the dialog can only end on Close if OK was refused.
        nxhost::user().ok().close();
        // The missing part file makes the host raise an error box, which this case expects.
        if (c.boxShown) allowHostErrors();
        press(kButton);
        const Texts said = messages();
        EXPECT_EQ(Texts(said.begin() + static_cast<std::ptrdiff_t>(messagesBefore), said.end()), c.messages) << transcript();
        const Texts boxes = boxTexts();
        ASSERT_EQ(boxes.size() - boxesBefore, c.boxShown ? 1u : 0u) << transcript();
        if (c.boxShown) {
            // The box must name the missing part file.
            EXPECT_NE(boxes.back().find("gone.prt"), std::string::npos) << boxes.back();
        }
        // No case may import a body.
        EXPECT_TRUE(bodyBoxes().empty());
        EXPECT_EQ(closedBy(), "Close") << "OK was refused and the dialog stayed open";
    }
}

}  // namespace
