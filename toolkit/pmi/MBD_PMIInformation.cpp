/*
 * Lists every PMI of the work part in a Block Styler table and offers the views and categories
 * found in two list boxes. The constructor creates the dialog and registers its handlers. Show
 * refuses to open it when the part has no PMI. initialize_cb looks up the blocks and attaches the
 * tree's menu handlers. dialogShown_cb builds the columns, then calls listPmi once per PMI; each
 * call adds one root node and records its view and category in two sorted sets, which then fill
 * the list boxes. The export button and the tree's context menu both lead to
 * exportInforToSpreadSheet.
 */
#include "toolkit/pmi/MBD_PMIInformation.hpp"

#include <memory>

#include "NXOpen/Annotations/PmiCollection.hxx"
#include "NXOpen/Annotations/PmiManager.hxx"
#include "NXOpen/View.hxx"
#include "common/DialogFrame.hpp"
#include "common/FormattedText.hpp"
#include "common/TreeNodes.hpp"
#include "common/UfSession.hpp"
#include "toolkit/pmi/PmiColumnTitles.hpp"

using namespace NXOpen;
using namespace NXOpen::BlockStyler;

// These are shared by every instance and set again by each constructor.
Session* MBD_PMIInformation::theSession = nullptr;
UI* MBD_PMIInformation::theUI = nullptr;

namespace {
constexpr const char* kNoPmiMessage = "未发现PMI信息，程序退出！";
constexpr const char* kAllItems = "所有";
constexpr int kColumnWidth = 100;
// The same id is given to the menu item in OnMenuCallback and tested in OnMenuSelectionCallback,
// so the two must stay equal.
constexpr int kExportMenuItem = 1;

// A missing work part becomes an exception, which the caller's catch or guarded callback reports
// instead of dereferencing null.
Part& requireWorkPart(Part* part) {
    if (part == nullptr) throw std::runtime_error("There is no work part");
    return *part;
}
}  // namespace

MBD_PMIInformation::MBD_PMIInformation() {
    // The Excel member has started Excel, hidden, before anything here.
    theSession = Session::GetSession();
    theUI = UI::GetUI();
    theDlxFileName = "MBD_PMIInformation.dlx";
    theDialog = theUI->CreateDialog(theDlxFileName);
    // The handlers are bound to this object, so it must outlive the dialog; the destructor deletes
    // the dialog first.
    theDialog->AddUpdateHandler(make_callback(this, &MBD_PMIInformation::update_cb));
    theDialog->AddInitializeHandler(make_callback(this, &MBD_PMIInformation::initialize_cb));
    theDialog->AddDialogShownHandler(make_callback(this, &MBD_PMIInformation::dialogShown_cb));
    // The work part is captured once here, and dialogShown_cb fills the table from it. Show checks
    // whichever part is the work part when Show itself is called.
    workPart = theSession->Parts()->Work();
}

MBD_PMIInformation::~MBD_PMIInformation() {
    // This runs in the destructor body, so the dialog is gone before the members, including the
    // Excel member, are destroyed.
    delete theDialog;
    theDialog = nullptr;
}

int MBD_PMIInformation::Show() {
    try {
        Annotations::PmiCollection* pmis = requireWorkPart(theSession->Parts()->Work()).PmiManager()->Pmis();
        // Comparing begin with end tests for emptiness without counting the collection.
        if (pmis->begin() == pmis->end()) {
            theUI->NXMessageBox()->Show("Block Styler", NXMessageBox::DialogTypeWarning, kNoPmiMessage);
            return 1;
        }
        theDialog->Show();
    } catch (const std::exception& error) {
        // Failures while reading the PMIs or showing the dialog are reported here, and Show then
        // still returns 0.
        zentrik::showBlockStylerError(theUI, error);
    }
    return 0;
}

void MBD_PMIInformation::initialize_cb() {
    zentrik::guardCallback(theUI, [&] {
        zentrik::BlockLookup lookup(theDialog);
        group = lookup.find<Group>("group", "Group");
        groupFilter = lookup.find<Group>("groupFilter", "Group");
        list_boxView = lookup.find<ListBox>("list_boxView", "ListBox");
        list_boxType = lookup.find<ListBox>("list_boxType", "ListBox");
        group1 = lookup.find<Group>("group1", "Group");
        tree_controlInfor = lookup.find<Tree>("tree_controlInfor", "Tree");
        buttonExport = lookup.find<Button>("buttonExport", "Button");
        lookup.reportMissing();
        // The menu handlers are attached during initialize, so the tree has them before
        // dialogShown_cb fills it.
        tree_controlInfor->SetOnMenuHandler(make_callback(this, &MBD_PMIInformation::OnMenuCallback));
        tree_controlInfor->SetOnMenuSelectionHandler(make_callback(this, &MBD_PMIInformation::OnMenuSelectionCallback));
    });
}

void MBD_PMIInformation::dialogShown_cb() {
    zentrik::guardCallback(theUI, [&] {
        zentrik::UfSession ufSession;  // closed on every way out
        // The diagnostic lines go to the closed window: the user sees them when opening it.
        theSession->ListingWindow()->Close();
        Tree& tree = zentrik::requireBlock(tree_controlInfor, "tree_controlInfor");
        // There is one column per title, 0 to 14. listPmi writes column 0 and then columns 1 to
        // 14, so the titles and the cell order must stay aligned.
        for (std::size_t i = 0; i < zentrik::pmi::kColumnTitles.size(); ++i)
            tree.InsertColumn(static_cast<int>(i), zentrik::pmi::kColumnTitles[i], kColumnWidth);
        // Only the number column grows to fit its contents; the others keep kColumnWidth.
        tree.SetColumnResizePolicy(0, Tree::ColumnResizePolicyResizeWithContents);

        TextSet viewItemsSet;
        TextSet catItemsSet;
        // The count is raised before each listPmi call, so the first PMI is numbered 1 and shown
        // as "001".
        int count = 0;
        for (Annotations::Pmi* pmi : *requireWorkPart(workPart).PmiManager()->Pmis()) {
            ++count;
            listPmi(count, pmi, viewItemsSet, catItemsSet);
        }
        // set2Vector puts the all-items entry first. For example, views {"A","B"} become the items
        // 所有, A, B.
        zentrik::requireBlock(list_boxView, "list_boxView").SetListItems(set2Vector(viewItemsSet));
        zentrik::requireBlock(list_boxType, "list_boxType").SetListItems(set2Vector(catItemsSet));
        theSession->ListingWindow()->WriteLine("total pmi_count:" + std::to_string(count));
    });
}

void MBD_PMIInformation::listPmi(int count, Annotations::Pmi* pmi, TextSet& viewItemsSet, TextSet& catItemsSet) {
    ListingWindow* listing = theSession->ListingWindow();
    // A PMI that is not shown has no display instance: it is listed with the cells of an instance
    // left empty.
    const std::vector<Annotations::Annotation*> instances = pmi->GetDisplayInstances();
    // Only the first display instance is used for the tag, the views and the classification.
    Annotations::Annotation* annotation = instances.empty() ? nullptr : instances.front();
    const std::vector<View*> views = annotation ? annotation->GetViews() : std::vector<View*>();

    // For example, count 7 gives "007", 123 gives "123" and 1234 gives "1234".
    const std::string numStr = zentrik::formatText("%03d", count);
    const std::string annTagStr = annotation ? std::to_string(annotation->Tag()) : std::string();
    NXString viewNameStr;
    // Without a view the view name stays empty, and that empty text still enters viewItemsSet
    // below.
    if (views.empty())
        listing->WriteLine("no view");
    else
        viewNameStr = views.front()->Name();

    NXString catNameStr, typeNameStr, iconNameStr, basicStr, dulStr, appBeforeText, appAfterText, appAboveText,
        appBelowText, tTypeStr;
    std::string upperTValueStr, lowerTValueStr, otherStr;
    // The annotation may be null here, for a PMI without a display instance.
    getAnnotationInformation(annotation, catNameStr, typeNameStr, iconNameStr, basicStr, dulStr, appBeforeText,
                             appAfterText, appAboveText, appBelowText, tTypeStr, upperTValueStr, lowerTValueStr, otherStr);
    viewItemsSet.insert(viewNameStr.str());
    catItemsSet.insert(catNameStr.str());
    listing->WriteLine("pmi_count:" + std::to_string(count) + ",tag:" + annTagStr + ",viewName:" + viewNameStr.str() +
                       ",catName:" + catNameStr.str() + ",typeName:" + typeNameStr.str());

    Tree& tree = zentrik::requireBlock(tree_controlInfor, "tree_controlInfor");
    Node* node = tree.CreateNode(numStr);
    // A null parent and a null sibling with NodeInsertOptionLast add the node as the last root,
    // keeping PMI order.
    tree.InsertNode(node, nullptr, nullptr, Tree::NodeInsertOptionLast);
    node->SetColumnDisplayText(0, numStr);
    node->SetDisplayIcon(iconNameStr);
    node->SetSelectedIcon(iconNameStr);
    // Cell k goes to column k+1. For example, cells[0], the tag, lands in the 标识 column, and
    // cells[13] lands in 文字下值.
    const NXString cells[] = {annTagStr,    viewNameStr,    catNameStr,     typeNameStr,  tTypeStr,
                              basicStr,     dulStr,         upperTValueStr, lowerTValueStr, otherStr,
                              appBeforeText, appAfterText,  appAboveText,   appBelowText};
    for (int column = 1; column <= static_cast<int>(std::size(cells)); ++column)
        node->SetColumnDisplayText(column, cells[column - 1]);
}

int MBD_PMIInformation::update_cb(UIBlock* block) {
    return zentrik::guardCallback(theUI, 0, [&] {
        // The two lists show what the table holds; picking in them changes nothing.
        if (block == list_boxView || block == list_boxType) return 0;
        if (block == buttonExport) exportInforToSpreadSheet();
        return 0;
    });
}

PropertyList* MBD_PMIInformation::GetBlockProperties(const char* blockId) { return theDialog->GetBlockProperties(blockId); }

void MBD_PMIInformation::OnMenuCallback(Tree* tree, Node*, int) {
    // The menu is built anew each time it is requested, with the same single item whatever node or
    // column was clicked.
    std::unique_ptr<TreeListMenu> menu(tree->CreateMenu());
    menu->AddMenuItem(kExportMenuItem, "导出所有", "spreadsheet");
    tree->SetMenu(menu.get());
}

void MBD_PMIInformation::OnMenuSelectionCallback(Tree*, Node*, int menuItemID) {
    if (menuItemID == kExportMenuItem) exportInforToSpreadSheet();
}

std::vector<NXString> MBD_PMIInformation::set2Vector(const TextSet& texts) {
    // The fixed first entry comes before the set's texts, so an empty set still yields one item.
    std::vector<NXString> items{NXString(kAllItems)};
    for (const std::string& text : texts) items.emplace_back(text);
    return items;
}

void MBD_PMIInformation::getAllNodes(Tree* tree, std::vector<Node*>& allNodes) { zentrik::collectTreeRootNodes(tree, allNodes); }

void MBD_PMIInformation::printVectorString(ListingWindow* listingWindow, const std::vector<NXString>& texts) {
    listingWindow->Open();
    for (const NXString& text : texts) listingWindow->WriteLine(text);
}
