// Standard-part import: the library tree (categories, two folder levels, part files) with its looks,
// data paths and menus, and imports at the WCS or a specified coordinate system.
#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "../entry/ToolkitTest.hxx"
#include "NXOpen/Body.hxx"
#include "NXOpen/BodyCollection.hxx"
#include "NXOpen/Part.hxx"
#include "NXOpen/WCS.hxx"
#include "NewPartFile.hxx"
#include "TestGeometry.hxx"
#include "nxhost/Faults.hxx"
#include "nxhost/ModelFactory.hxx"
#include "uf/uf_layer.h"
#include "uf/uf_modl.h"

namespace {

using NXOpen::Point3d;
using nxhost::EventKind;
using Texts = std::vector<std::string>;

// Toolbar button that opens the dialog; each test queues its scripted user actions first and then
// presses this button, so the script runs inside the dialog.
constexpr const char* kButton = "ZENTRIK_IMPORTPARTS_BTN";
constexpr const char* kTree = "tree_control0";
// Expected message when Import is pressed with nothing selected in the tree.
constexpr const char* kNoSelection = "请选择要导入的标准件文件！";
// Expected message when the selected node is not a part file at the third level, even if its name
// ends in ".prt".
constexpr const char* kNotAPart = "选择的不是NX格式的PRT文件，请重新选择！";

using Box = std::array<double, 6>;

// Test fixture that builds a standard-part library on disk, runs the import dialog through a
// scripted user, and reads back the tree's looks and the bodies placed in the work part.
class ImportStandardParts : public zentrik::testing::ToolkitTest {
protected:
    // Each test starts with a new work part and an empty library folder, so nothing written by an
    // earlier test shows up in the tree or the category list.
    void SetUp() override {
        ToolkitTest::SetUp();
        openNewPart();
        std::filesystem::remove_all(library(""));
    }

    // Maps a path inside the library to the install's data folder; library("") is the library
    // root, which SetUp deletes.
    std::string library(const std::string& relative) { return install().data("data/" + relative); }

    // A 10 x 20 x 30 block from (1, 2, 3): its box shows where and how it was placed.
    void addPart(const std::string& relative) {
        // The part may sit three folders deep, so its folders are made before the file is written
        // into them.
        std::filesystem::create_directories(std::filesystem::path(library(relative)).parent_path());
        nxhost::testing::writeNewPart(library(relative), 1,
                                      [](NXOpen::Part& part) { nxhost::createBlock(part, Point3d(1, 2, 3), 10, 20, 30); });
    }
    // A plain text file among the parts; the tree test expects it left out because it is not a
    // part file.
    void addFile(const std::string& relative) { install().write("Data/data/" + relative, "not a part\n"); }
    void addFolder(const std::string& relative) { std::filesystem::create_directories(library(relative)); }

    // A category with the awkward cases: a part written in capitals, a text file beside the parts,
    // parts at the wrong levels, and a folder whose name ends in ".prt".
    void addScrewLibrary() {
        addPart("Screws/Socket head/M6/M6x20.prt");
        addPart("Screws/Socket head/M6/B.PRT");
        addFile("Screws/Socket head/M6/readme.txt");
        addPart("Screws/Socket head/M6/deeper/hidden.prt");
        addPart("Screws/Socket head/stray.prt");
        addPart("Screws/top.prt");
        addPart("Screws/Socket head/M8/M8x25.prt");
        addPart("Screws/Countersunk/M5/M5x12.prt");
        addFolder("Screws/Countersunk/M5/odd.prt");
    }

    // Nodes of the last recorded look at the tree, in display order with each parent followed by
    // its children.
    static std::vector<nxhost::ShownTreeNode> treeNodes() { return lastLookAt(kTree).nodes; }
    static Texts nodeTexts() {
        Texts texts;
        // Two spaces per depth, so a part file at depth 2 reads as "    M8x25.prt".
        for (const auto& node : treeNodes()) texts.push_back(std::string(static_cast<std::size_t>(node.depth) * 2, ' ') + node.cells.at(0));
        return texts;
    }

    // Each box is min x, min y, min z, max x, max y, max z of one body in the work part, in
    // creation order.
    static std::vector<std::array<double, 6>> bodyBoxes() { return nxhost::testing::workPartBodyBoxes(); }
};

// Compares the six box values within 1e-7 and reports the index of any value that differs.
void expectBox(const Box& actual, const Box& expected) {
    for (std::size_t i = 0; i < 6; ++i) EXPECT_NEAR(actual[i], expected[i], 1e-7) << "box value " << i;
}

TEST_F(ImportStandardParts, TheTreeShowsThreeLevelsWithTheirLooksAndPaths) {
    addScrewLibrary();
    // Records the tree and the category list while the dialog is open, then closes it without
    // importing.
    nxhost::user().add({"show", {kTree}}).add({"show", {"enumTop"}}).close();
    press(kButton);

    // Each node is put first among its siblings as it comes: the listing's order turned round.
    const Texts expected = {"Socket head", "  M8", "    M8x25.prt", "  M6", "    M6x20.prt", "    B.PRT",
                            "Countersunk", "  M5", "    M5x12.prt"};
    EXPECT_EQ(nodeTexts(), expected) << transcript();
    // Expected icon, selected icon and colour per depth: 0 for the second-level folder under the
    // category, 1 for the third-level folder, 2 for the part file, whose selected icon is the only
    // one that differs.
    const struct {
        const char* icon;
        const char* selectedIcon;
        int colour;
    } looks[] = {{"partition_item", "partition_item", 211},
                 {"design_element", "design_element", 108},
                 {"shape_design_element", "subordinate_design_element", 181}};
    for (const nxhost::ShownTreeNode& node : treeNodes()) {
        SCOPED_TRACE(node.cells.at(0));
        EXPECT_EQ(node.icon, looks[node.depth].icon);
        EXPECT_EQ(node.selectedIcon, looks[node.depth].selectedIcon);
        EXPECT_EQ(node.foregroundColor, looks[node.depth].colour);
    }
    // Each node's "Data" holds its full path: the file for a part node, the folder for the other
    // two levels.
    EXPECT_EQ(treeNodes()[2].data.at("Data"), library("Screws/Socket head/M8/M8x25.prt"));
    EXPECT_EQ(treeNodes()[1].data.at("Data"), library("Screws/Socket head/M8"));
    EXPECT_EQ(treeNodes()[0].data.at("Data"), library("Screws/Socket head"));

    const nxhost::ShownBlock tree = lastLookAt(kTree);
    ASSERT_EQ(tree.columns.size(), 1u);
    EXPECT_EQ(tree.columns[0].title, "StandardParts");
    EXPECT_EQ(tree.columns[0].width, 500);
    EXPECT_EQ(tree.columns[0].resizePolicy, 1);
    EXPECT_EQ(tree.properties.at("ShowHeader"), Texts{"false"});
    // The category list holds the library root's folders, here only Screws.
    EXPECT_EQ(lastLookAt("enumTop").properties.at("EnumMembers"), Texts{"Screws"});
}

TEST_F(ImportStandardParts, CategoriesRebuildTheTreeAndCarryIconsInTurn) {
    // Ten empty categories, then one part under Category3; the tree for it should hold Pins, D6
    // and D6x20.prt.
    for (int i = 0; i < 10; ++i) addFolder("Category" + std::to_string(i));
    addPart("Category3/Pins/D6/D6x20.prt");
    // Category3 is chosen twice before the tree is looked at, then Category4, which is empty.
    nxhost::user()
        .add({"show", {"enumTop"}})
        .set("enumTop", "Category3")
        .set("enumTop", "Category3")
        .add({"show", {kTree}})
        .set("enumTop", "Category4")
        .add({"show", {"tree_control0"}})
        .close();
    press(kButton);
    const nxhost::ShownBlock categories = lastLookAt("enumTop");
    ASSERT_EQ(categories.properties.at("EnumMembers").size(), 10u);
    const Texts icons = categories.properties.at("Bitmaps");
    ASSERT_EQ(icons.size(), 10u);
    EXPECT_EQ(icons[0], "ugmaster");
    EXPECT_EQ(icons[8], "home");
    // Index 8 is "home" and index 9 matches index 0, so the icon list wraps after nine entries.
    EXPECT_EQ(icons[9], "ugmaster") << "the tenth category starts the icons again";

    const auto& shown = nxhost::shownBlocks();
    std::vector<std::size_t> treeSizes;
    for (const auto& block : shown)
        if (block.id == kTree) treeSizes.push_back(block.nodes.size());
    // Three nodes, not six, after Category3 was chosen twice: the tree is cleared before it is
    // filled again.
    EXPECT_EQ(treeSizes, (std::vector<std::size_t>{3, 0})) << "chosen twice, the tree is built once over; an empty category shows nothing";
}

TEST_F(ImportStandardParts, ImportsAtTheWcsOrAtASpecifiedCoordinateSystem) {
    addScrewLibrary();
    // The WCS turned 90 degrees about Z: x goes to y and y to -x, then the part moves to the point.
    nxhost::testing::workPart().WCS()->SetOriginAndMatrix(Point3d(0, 0, 0),
                                                          nxhost::testing::rotationAboutZ(nxhost::testing::radians(90)));
    // First import at the WCS; then option 1 of enumPosition switches to a coordinate system given
    // as origin, X direction and Y direction, and B.PRT is imported at (-50, 0, 0).
    nxhost::user()
        .treeClick(kTree, "Socket head/M6/M6x20.prt")
        .set("pointPosition", "100,50,0")
        .press("buttonImport")
        .set("enumPosition", "1")
        .set("csSpecify", std::vector<std::string>{"0,0,0", "0,1,0", "0,0,1"})
        .set("pointPosition", "-50,0,0")
        .treeClick(kTree, "Socket head/M6/B.PRT")
        .press("buttonImport")
        .close();
    press(kButton);

    const std::vector<Box> boxes = bodyBoxes();
    ASSERT_EQ(boxes.size(), 2u) << transcript();
    // Block corners run x 1..11, y 2..22, z 3..33; turning them gives x -22..-2 and y 1..11, and
    // moving by (100, 50, 0) gives x 78..98, y 51..61, with z 3..33 unchanged.
    expectBox(boxes[0], {78, 51, 3, 98, 61, 33});
    // X along Y, Y along Z: x goes to y, y to z, z to x.
    expectBox(boxes[1], {-47, 1, 2, -17, 11, 22});
    // The step status is shown after each point the user gives.
    EXPECT_EQ(messages(), (Texts{"Required", "Required"}));
}

// The body keeps the name it has in the library part; the layer option puts it on the work layer
// (0) or keeps the layer it has there (1).
TEST_F(ImportStandardParts, ImportedBodiesKeepTheirNamesAndTheLayerOptionPlacesThem) {
    // The part is written here rather than with addPart because the body needs a name and layer 5,
    // which addPart does not give.
    std::filesystem::create_directories(std::filesystem::path(library("Screws/Socket head/M6/M6x20.prt")).parent_path());
    nxhost::testing::writeNewPart(library("Screws/Socket head/M6/M6x20.prt"), 1, [](NXOpen::Part& part) {
        NXOpen::Body* screw = nxhost::createBlock(part, Point3d(1, 2, 3), 10, 20, 30);
        screw->SetName("SCREW");
        screw->SetLayer(5);
    });
    {
        // The UF session exists only in this scope; work layer 3 is set before the dialog runs,
        // and 0 is the success return.
        nxhost::testing::UfSession uf;
        ASSERT_EQ(UF_LAYER_set_status(3, UF_LAYER_WORK_LAYER), 0);
    }
    // The tree selection stays between the two imports; only the layer option changes.
    nxhost::user()
        .treeClick(kTree, "Socket head/M6/M6x20.prt")
        .set("enumLayer", "0")
        .press("buttonImport")
        .set("enumLayer", "1")
        .press("buttonImport")
        .close();
    press(kButton);
    const std::vector<NXOpen::Body*> bodies = nxhost::testing::workPart().Bodies()->ToArray();
    ASSERT_EQ(bodies.size(), 2u) << transcript();
    EXPECT_EQ(bodies[0]->Name().str(), "SCREW");
    // Option 0 puts the body on work layer 3, not its own layer 5.
    EXPECT_EQ(bodies[0]->Layer(), 3) << "on the work layer";
    EXPECT_EQ(bodies[1]->Name().str(), "SCREW");
    EXPECT_EQ(bodies[1]->Layer(), 5) << "on its own layer";
}

TEST_F(ImportStandardParts, RefusalsKeepTheDialogOpenAndChangeNothing) {
    addScrewLibrary();
    // Folders named like part files at the two folder levels: only a part file at the third level
    // is imported, whatever a node's name says.
    addFolder("Screws/Washers.prt/M6.prt");
    // One refusal: the actions taken before Import is pressed and the single message expected.
    struct Case {
        const char* name;
        std::vector<nxhost::UserAction> actions;
        const char* message;
    };
    const Case cases[] = {
        {"no node selected", {}, kNoSelection},
        {"a folder node", {{"tree", {kTree, "click", "Socket head/M6"}}}, kNotAPart},
        {"a top node", {{"tree", {kTree, "click", "Socket head"}}}, kNotAPart},
        {"a top folder named like a part", {{"tree", {kTree, "click", "Washers.prt"}}}, kNotAPart},
        {"a second-level folder named like a part", {{"tree", {kTree, "click", "Washers.prt/M6.prt"}}}, kNotAPart},
        {"no coordinate system specified",
         {{"tree", {kTree, "click", "Socket head/M6/M6x20.prt"}}, {"set", {"enumPosition", "1"}}},
         "请指定坐标系！"},
    };
    // Each case runs the dialog on its own against the same library and the same empty work part.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Messages pile up over the runs, so only those after this count are compared with the
        // case's message.
        const std::size_t before = messages().size();
        for (const nxhost::UserAction& action : c.actions) nxhost::user().add(action);
        // Import is pressed and then the script closes the dialog; a refusal must leave the dialog
        // open for that close.
        nxhost::user().press("buttonImport").close();
        press(kButton);
        const Texts said = messages();
        EXPECT_EQ(Texts(said.begin() + static_cast<std::ptrdiff_t>(before), said.end()), Texts{c.message}) << transcript();
        EXPECT_TRUE(bodyBoxes().empty());
        // "Close" means the scripted close ended the dialog, so the refusal did not end it.
        EXPECT_EQ(closedBy(), "Close") << "the dialog stayed open for the user";
    }
}

TEST_F(ImportStandardParts, AFailedImportShowsTheHostsTextAndTheDialogStaysOpen) {
    addScrewLibrary();
    // The part file is replaced by text, so opening it for the import fails in the host.
    nxhost::testing::writeFile(library("Screws/Socket head/M6/M6x20.prt"), "damaged");
    // Host errors from the failed open are expected here and must not fail the test.
    allowHostErrors();
    nxhost::user().treeClick(kTree, "Socket head/M6/M6x20.prt").press("buttonImport").close();
    press(kButton);
    const Texts shown = boxTexts();
    ASSERT_EQ(shown.size(), 1u) << transcript();
    // rfind at position 0 checks that the shown text begins with "Block Styler: ".
    EXPECT_EQ(shown[0].rfind("Block Styler: ", 0), 0u) << shown[0];
    EXPECT_NE(shown[0].find("M6x20.prt"), std::string::npos) << "the message names the file";
    EXPECT_TRUE(bodyBoxes().empty());
    EXPECT_EQ(closedBy(), "Close");
}

TEST_F(ImportStandardParts, TheMenuExpandsAndCollapsesOneNodeOrAll) {
    addScrewLibrary();
    // Expand and collapse one node, then the whole tree; the node path "-" is given for the
    // whole-tree commands, and the tree is recorded after each.
    nxhost::user()
        .treeMenu(kTree, "Socket head", 0, "展开当前节点")
        .add({"show", {kTree}})
        .treeMenu(kTree, "Socket head", 0, "折叠当前节点")
        .add({"show", {kTree}})
        .treeMenu(kTree, "-", 0, "全部展开")
        .add({"show", {kTree}})
        .treeMenu(kTree, "-", 0, "全部折叠")
        .add({"show", {kTree}})
        .close();
    press(kButton);
    std::vector<std::vector<bool>> looks;
    for (const auto& block : nxhost::shownBlocks())
        if (block.id == kTree) {
            std::vector<bool> expanded;
            for (const auto& node : block.nodes) expanded.push_back(node.expanded);
            looks.push_back(expanded);
        }
    ASSERT_EQ(looks.size(), 4u) << transcript();
    // Nodes: Socket head, M8, M8x25, M6, M6x20, B.PRT, Countersunk, M5, M5x12; leaves never expand.
    EXPECT_EQ(looks[0], (std::vector<bool>{true, false, false, false, false, false, false, false, false}));
    EXPECT_EQ(looks[1], (std::vector<bool>(9, false)));
    // Expanding everything opens every node with children: Socket head, M8, M6, Countersunk and
    // M5.
    EXPECT_EQ(looks[2], (std::vector<bool>{true, true, false, true, false, false, true, true, false}));
    EXPECT_EQ(looks[3], (std::vector<bool>(9, false)));
}

}  // namespace
