/*
 * Browses a standard-part library under the data directory and imports a chosen part file into the
 * work part. initialize_cb finds the blocks and installs the tree handlers. It also fills enumTop
 * with the category folders. dialogShown_cb sets up the tree column. fillTreeContent builds
 * folder, subfolder and part nodes for the current category, and each node stores its full path as
 * node data. update_cb rebuilds the tree when the category changes, shows the CSYS field for the
 * matching position option, and runs importSelectedPart from the import button. Menu callbacks
 * expand or collapse nodes.
 */
#include "toolkit/assembly/zentrik_ToolKits_importStandardParts.hpp"

#include <memory>

#include "NXOpen/PartCollection.hxx"
#include "common/AsciiCase.hpp"
#include "common/DialogFrame.hpp"
#include "common/FolderEntries.hpp"
#include "common/InstallPaths.hpp"
#include "common/PartImport.hpp"
#include "common/TreeNodes.hpp"
#include "common/UfSession.hpp"
#include "uf/uf_ui.h"

using namespace NXOpen;
using namespace NXOpen::BlockStyler;

// Static pointers shared by all instances; each constructor sets them again.
Session* zentrik_ToolKits_importStandardParts::theSession = nullptr;
UI* zentrik_ToolKits_importStandardParts::theUI = nullptr;

namespace {

// Host bitmaps of the categories, given in turn and from the first again after the last.
const char* const kCategoryIcons[] = {"ugmaster", "ugscenario", "book", "assypart", "parts_created_for_project",
                                      "parts_checkmate_results_skip", "higher_revision_report", "reuse_design_element",
                                      "home"};

// Icons and foreground colour given to every node of one tree level.
struct NodeLook {
    const char* displayIcon;
    const char* selectedIcon;
    int foregroundColor;
};
// Levels 1, 2 and 3 (the part files).
const NodeLook kLevelLooks[] = {{"partition_item", "partition_item", 211},
                                {"design_element", "design_element", 108},
                                {"shape_design_element", "subordinate_design_element", 181}};

// Key under which each node keeps its full path; getSelectedNodeData reads it back.
constexpr const char* kNodeDataName = "Data";

// Item ids that OnMenuCallback adds and OnMenuSelectionCallback receives.
enum MenuItem { kExpandNode = 0, kCollapseNode = 1, kExpandAll = 2, kCollapseAll = 3 };

// The node's level in the library tree: 1 for a top node.
int levelOf(const Node* node) {
    // Counts the node and each ancestor. A part under a subfolder under a top folder gives 3, and
    // null gives 0.
    int level = 0;
    for (; node != nullptr; node = node->ParentNode()) ++level;
    return level;
}

bool endsWithPrt(const std::string& path) {
    // Compares the last four characters ignoring ASCII case: "Bolt.PRT" passes, and anything
    // shorter than four characters fails.
    return path.size() >= 4 && zentrik::equalsIgnoringAsciiCase(path.substr(path.size() - 4), ".prt");
}

Node* addNode(Tree* tree, Node* parent, const NXString& name, const std::string& fullPath, const NodeLook& look) {
    Node* node = tree->CreateNode(name);
    // Each node is inserted first among its siblings. Siblings therefore appear in the reverse of
    // the order in which the folder walk reports them.
    tree->InsertNode(node, parent, nullptr, Tree::NodeInsertOptionAlwaysFirst);
    node->SetDisplayIcon(look.displayIcon);
    node->SetSelectedIcon(look.selectedIcon);
    node->SetForegroundColor(look.foregroundColor);
    node->GetNodeData()->AddString(kNodeDataName, fullPath);
    return node;
}

}  // namespace

zentrik_ToolKits_importStandardParts::zentrik_ToolKits_importStandardParts() {
    theSession = Session::GetSession();
    theUI = UI::GetUI();
    // The work part is read once here; importPartWCS later imports into this part.
    workPart = theSession->Parts()->Work();
    theDlxFileName = "zentrik_ToolKits_importStandardParts.dlx";
    theDialog = theUI->CreateDialog(theDlxFileName);
    theDialog->AddUpdateHandler(make_callback(this, &zentrik_ToolKits_importStandardParts::update_cb));
    theDialog->AddInitializeHandler(make_callback(this, &zentrik_ToolKits_importStandardParts::initialize_cb));
    theDialog->AddDialogShownHandler(make_callback(this, &zentrik_ToolKits_importStandardParts::dialogShown_cb));
}

zentrik_ToolKits_importStandardParts::~zentrik_ToolKits_importStandardParts() {
    delete theDialog;
    theDialog = nullptr;
}

int zentrik_ToolKits_importStandardParts::Show() {
    zentrik::guardCallback(theUI, [&] { theDialog->Show(); });
    return 0;
}

void zentrik_ToolKits_importStandardParts::initialize_cb() {
    zentrik::guardCallback(theUI, [&] {
        zentrik::BlockLookup lookup(theDialog);
        scrolledWindowMain = lookup.find<ScrolledWindow>("scrolledWindowMain", "ScrolledWindow");
        enumTop = lookup.find<Enumeration>("enumTop", "Enumeration");
        groupFolder = lookup.find<Group>("groupFolder", "Group");
        groupTree = lookup.find<Group>("groupTree", "Group");
        tree_control0 = lookup.find<Tree>("tree_control0", "Tree");
        groupLegend = lookup.find<Group>("groupLegend", "Group");
        labelLegend = lookup.find<Label>("labelLegend", "Label");
        groupSetting = lookup.find<Group>("groupSetting", "Group");
        groupImport = lookup.find<Group>("groupImport", "Group");
        groupOtherSet = lookup.find<Group>("groupOtherSet", "Group");
        toggleCreateGroup = lookup.find<Toggle>("toggleCreateGroup", "Toggle");
        toggleView = lookup.find<Toggle>("toggleView", "Toggle");
        toggleCAM = lookup.find<Toggle>("toggleCAM", "Toggle");
        enumLayer = lookup.find<Enumeration>("enumLayer", "Enumeration");
        enumPosition = lookup.find<Enumeration>("enumPosition", "Enumeration");
        pointPosition = lookup.find<SpecifyPoint>("pointPosition", "SpecifyPoint");
        csSpecify = lookup.find<SpecifyCSYS>("csSpecify", "SpecifyCSYS");
        group = lookup.find<Group>("group", "Group");
        buttonImport = lookup.find<Button>("buttonImport", "Button");
        groupAction = lookup.find<Group>("groupAction", "Group");
        buttonCreatePics = lookup.find<Button>("buttonCreatePics", "Button");
        buttonBrowse = lookup.find<Button>("buttonBrowse", "Button");
        separator0 = lookup.find<Separator>("separator0", "Separator");
        labelHelp = lookup.find<Label>("labelHelp", "Label");
        lookup.reportMissing();

        // The tree handlers are installed after the lookup, using the tree block directly.
        tree_control0->SetOnSelectHandler(make_callback(this, &zentrik_ToolKits_importStandardParts::OnSelectCallback));
        tree_control0->SetOnMenuHandler(make_callback(this, &zentrik_ToolKits_importStandardParts::OnMenuCallback));
        tree_control0->SetOnMenuSelectionHandler(
            make_callback(this, &zentrik_ToolKits_importStandardParts::OnMenuSelectionCallback));

        std::vector<NXString> categories;
        std::vector<std::string> categoryPaths;
        std::string libraryFolder;
        // The library root is the data directory joined with "data", and each subfolder is a
        // category. icons runs parallel to categories, one bitmap per member.
        zentrik::joinPath(zentrik::getDataDir().GetLocaleText(), "data", libraryFolder);
        getJustCurrentDir(libraryFolder, categories, categoryPaths);
        std::vector<NXString> icons;
        for (std::size_t i = 0; i < categories.size(); ++i)
            icons.emplace_back(kCategoryIcons[i % (sizeof kCategoryIcons / sizeof kCategoryIcons[0])]);
        enumTop->SetEnumMembers(categories);
        enumTop->SetBitmaps(icons);
    });
}

void zentrik_ToolKits_importStandardParts::dialogShown_cb() {
    zentrik::guardCallback(theUI, [&] {
        zentrik::UfSession ufSession;
        zentrik::requireBlock(csSpecify, "csSpecify").SetShow(zentrik::requireBlock(enumPosition, "enumPosition").Value() == 1);
        Tree& tree = zentrik::requireBlock(tree_control0, "tree_control0");
        // Sets up the single column and hides its header before the first fill.
        tree.InsertColumn(0, "StandardParts", 500);
        tree.SetColumnResizePolicy(0, Tree::ColumnResizePolicyResizeWithContents);
        tree.SetShowHeader(false);
        fillTreeContent();
    });
}

void zentrik_ToolKits_importStandardParts::fillTreeContent() {
    Tree* tree = &zentrik::requireBlock(tree_control0, "tree_control0");
    // Old nodes are removed first, so a category change rebuilds the tree without duplicates.
    zentrik::deleteAllTreeNodes(tree);
    // A library without categories leaves the tree empty.
    if (zentrik::requireBlock(enumTop, "enumTop").GetEnumMembers().empty()) return;
    std::string categoryFolder;
    zentrik::joinPath(zentrik::getDataDir().GetLocaleText(), "data", categoryFolder);
    zentrik::joinPath(categoryFolder.c_str(), enumTop->ValueAsString().GetLocaleText(), categoryFolder);

    std::vector<NXString> firstNames;
    std::vector<std::string> firstPaths;
    getJustCurrentDir(categoryFolder, firstNames, firstPaths);
    // Only three levels are shown: top folders, their subfolders, and the prt files directly
    // inside each subfolder. Files in top folders and deeper folders are not listed.
    for (std::size_t i = 0; i < firstNames.size(); ++i) {
        Node* first = addNode(tree, nullptr, firstNames[i], firstPaths[i], kLevelLooks[0]);
        std::vector<NXString> secondNames;
        std::vector<std::string> secondPaths;
        getJustCurrentDir(firstPaths[i], secondNames, secondPaths);
        for (std::size_t j = 0; j < secondNames.size(); ++j) {
            Node* second = addNode(tree, first, secondNames[j], secondPaths[j], kLevelLooks[1]);
            std::vector<NXString> partNames;
            std::vector<std::string> partPaths;
            getJustCurrentFile(secondPaths[j], "prt", partNames, partPaths);
            for (std::size_t k = 0; k < partNames.size(); ++k) addNode(tree, second, partNames[k], partPaths[k], kLevelLooks[2]);
        }
    }
}

// Gives an empty string when nothing is selected; only the first selected node is read.
std::string zentrik_ToolKits_importStandardParts::getSelectedNodeData() {
    const std::vector<Node*> selected = zentrik::requireBlock(tree_control0, "tree_control0").GetSelectedNodes();
    if (selected.empty()) return {};
    return selected.front()->GetNodeData()->GetString(kNodeDataName).GetLocaleText();
}

void zentrik_ToolKits_importStandardParts::getJustCurrentDir(const std::string& path, std::vector<NXString>& names,
                                                             std::vector<std::string>& fullPaths) {
    // Keeps folders only and skips "." and "..". Results are appended without clearing, so names
    // and fullPaths stay parallel only if the caller passes them in together.
    zentrik::forEachFolderEntry(path, "*", [&](const std::string& name, bool folder) {
        if (!folder || name == "." || name == "..") return;
        names.emplace_back(name);
        fullPaths.push_back(path + zentrik::kPathSeparator + name);
    });
}

void zentrik_ToolKits_importStandardParts::getJustCurrentFile(const std::string& path, const std::string& extension,
                                                              std::vector<NXString>& names, std::vector<std::string>& fullPaths) {
    // The pattern is "*." plus the extension, e.g. "*.prt". Entries reported as folders are
    // skipped.
    zentrik::forEachFolderEntry(path, "*." + extension, [&](const std::string& name, bool folder) {
        if (folder) return;
        names.emplace_back(name);
        fullPaths.push_back(path + zentrik::kPathSeparator + name);
    });
}

int zentrik_ToolKits_importStandardParts::update_cb(UIBlock* block) {
    // Answers 0 except for the import button, which answers importSelectedPart's status.
    return zentrik::guardCallback(theUI, 0, [&] {
        if (block == enumTop) {
            fillTreeContent();
        } else if (block == enumPosition) {
            zentrik::requireBlock(csSpecify, "csSpecify").SetShow(enumPosition->Value() == 1);
        } else if (block == pointPosition) {
            // Shows the first step status text of the point block in a message box.
            const std::vector<NXString> status = pointPosition->GetStepStatusMembers();
            if (!status.empty()) uc1601(status.front().GetLocaleText(), 1);
        } else if (block == buttonImport) {
            return importSelectedPart();
        }
        return 0;
    });
}

int zentrik_ToolKits_importStandardParts::importSelectedPart() {
    // Each refusal shows a message and returns 1 without importing.
    if (zentrik::requireBlock(tree_control0, "tree_control0").GetSelectedNodes().empty()) {
        uc1601("请选择要导入的标准件文件！", 1);
        return 1;
    }
    // Only a part file of the library's third level is imported, whatever the letter case of its
    // extension; a folder never reaches the importer.
    const Node* node = tree_control0->GetSelectedNodes().front();
    const std::string path = getSelectedNodeData();
    if (levelOf(node) != 3 || !endsWithPrt(path)) {
        uc1601("选择的不是NX格式的PRT文件，请重新选择！", 1);
        return 1;
    }
    const Point3d point = zentrik::requireBlock(pointPosition, "pointPosition").Point();
    // enumLayer value 1 maps to layer option 1, and any other value to 0.
    const int layerOption = zentrik::requireBlock(enumLayer, "enumLayer").Value() == 1 ? 1 : 0;
    const bool createGroup = zentrik::requireBlock(toggleCreateGroup, "toggleCreateGroup").Value();
    const bool views = zentrik::requireBlock(toggleView, "toggleView").Value();
    const bool cam = zentrik::requireBlock(toggleCAM, "toggleCAM").Value();
    // Position 0 imports at the WCS using the point. Any other value needs a coordinate system
    // picked in csSpecify, the field dialogShown_cb shows only for value 1.
    if (zentrik::requireBlock(enumPosition, "enumPosition").Value() == 0)
        return importPartWCS(path, createGroup, views, cam, layerOption, point);
    const std::vector<TaggedObject*> selected = zentrik::requireBlock(csSpecify, "csSpecify").GetSelectedObjects();
    auto* csys = selected.empty() ? nullptr : dynamic_cast<CoordinateSystem*>(selected.front());
    if (csys == nullptr) {
        uc1601("请指定坐标系！", 1);
        return 1;
    }
    return importPartSpecifiedCSYS(path, createGroup, views, cam, layerOption, point, csys);
}

int zentrik_ToolKits_importStandardParts::importPartWCS(const std::string& path, bool createNamedGroup, bool importViews,
                                                        bool importCamObjects, int layerOption, const Point3d& point) {
    // Answers 0 on success and 1 when guardCallback catches an exception.
    return zentrik::guardCallback(theUI, 1, [&] {
        zentrik::PartImportSettings settings{path, createNamedGroup, importViews, importCamObjects, layerOption, point};
        zentrik::importPartAtWcs(*workPart, settings);
        return 0;
    });
}

int zentrik_ToolKits_importStandardParts::importPartSpecifiedCSYS(const std::string& path, bool createNamedGroup,
                                                                  bool importViews, bool importCamObjects, int layerOption,
                                                                  const Point3d& point, CoordinateSystem* coordinateSystem) {
    // Answers 0 on success and 1 when guardCallback catches an exception. The import is placed by
    // the given coordinate system.
    return zentrik::guardCallback(theUI, 1, [&] {
        zentrik::PartImportSettings settings{path, createNamedGroup, importViews, importCamObjects, layerOption, point};
        zentrik::importPartAtCsys(settings, coordinateSystem);
        return 0;
    });
}

// Selection needs no handling; importSelectedPart reads the selection when the button is pressed.
void zentrik_ToolKits_importStandardParts::OnSelectCallback(Tree* /*tree*/, Node* /*node*/, int /*columnId*/,
                                                            bool /*selected*/) {}

void zentrik_ToolKits_importStandardParts::OnMenuCallback(Tree* tree, Node* node, int /*columnId*/) {
    // A fresh menu is built on each right-click. On a node, the expand and collapse items are
    // visible only when the node has children and is in the matching state. On empty space, the
    // menu offers expand all and collapse all.
    TreeListMenu* menu = tree->CreateMenu();
    if (node != nullptr) {
        menu->AddMenuItem(kExpandNode, "展开当前节点", "ant_expand_all");
        menu->AddMenuItem(kCollapseNode, "折叠当前节点", "ant_collapse_all");
        const bool hasChildren = node->FirstChildNode() != nullptr;
        menu->SetItemVisibility(kExpandNode, hasChildren && !node->IsExpanded());
        menu->SetItemVisibility(kCollapseNode, hasChildren && node->IsExpanded());
    } else {
        menu->AddMenuItem(kExpandAll, "全部展开", "ant_expand_all");
        menu->AddMenuItem(kCollapseAll, "全部折叠", "ant_collapse_all");
    }
    tree->SetMenu(menu);
    delete menu;
}

void zentrik_ToolKits_importStandardParts::OnMenuSelectionCallback(Tree* tree, Node* node, int menuItemId) {
    switch (menuItemId) {
        case kExpandNode:
            if (node != nullptr) node->Expand(Node::ExpandOptionExpand);
            break;
        case kCollapseNode:
            if (node != nullptr) node->Expand(Node::ExpandOptionCollapse);
            break;
        case kExpandAll:
        case kCollapseAll:
            // Walks from RootNode through NextNode and applies one expand option to every node it
            // reaches.
            for (Node* each = tree->RootNode(); each != nullptr; each = each->NextNode())
                each->Expand(menuItemId == kExpandAll ? Node::ExpandOptionExpand : Node::ExpandOptionCollapse);
            break;
        default:
            break;
    }
}

PropertyList* zentrik_ToolKits_importStandardParts::GetBlockProperties(const char* blockId) {
    return theDialog->GetBlockProperties(blockId);
}
