// PMI information: lists every PMI of the work part in a table of fifteen columns (number, tag,
// view, category, type and the texts and values it carries), offers the views and categories met in
// two lists, and exports the table into a new workbook made from the install folder's template.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "NXOpen/ListingWindow.hxx"
#include "NXOpen/Part.hxx"
#include "NXOpen/Session.hxx"
#include "NXOpen/UI.hxx"
#include "NXOpen/Annotations/Annotation.hxx"
#include "NXOpen/Annotations/Pmi.hxx"
#include "NXOpen/BlockStyler/BlockDialog.hxx"
#include "NXOpen/BlockStyler/Button.hxx"
#include "NXOpen/BlockStyler/Group.hxx"
#include "NXOpen/BlockStyler/ListBox.hxx"
#include "NXOpen/BlockStyler/Tree.hxx"
#include "common/Export.hpp"
#include "common/GbkOrder.hpp"
#include "toolkit/pmi/ExcelAutomation.hpp"

class ZENTRIK_EXPORT MBD_PMIInformation {
public:
    // Texts sorted as the users' code page sorts them, without duplicates.
    using TextSet = std::set<std::string, zentrik::GbkLess>;

    static NXOpen::Session* theSession;
    static NXOpen::UI* theUI;

    // Starts Excel hidden before anything else, then makes the dialog.
    MBD_PMIInformation();
    ~MBD_PMIInformation();
    MBD_PMIInformation(const MBD_PMIInformation&) = delete;
    MBD_PMIInformation& operator=(const MBD_PMIInformation&) = delete;

    // 1 when the work part has no PMI (the user is told, no dialog), else 0.
    int Show();

    void initialize_cb();
    void dialogShown_cb();
    int update_cb(NXOpen::BlockStyler::UIBlock* block);
    NXOpen::BlockStyler::PropertyList* GetBlockProperties(const char* blockId);

    // The table's context menu, the same for every node and column, and its one item.
    void OnMenuCallback(NXOpen::BlockStyler::Tree* tree, NXOpen::BlockStyler::Node* node, int columnID);
    void OnMenuSelectionCallback(NXOpen::BlockStyler::Tree* tree, NXOpen::BlockStyler::Node* node, int menuItemID);

    // Writes the table into a new workbook made from the template and shows Excel. Every failure
    // ends the export with a message; nothing reaches the host.
    void exportInforToSpreadSheet();

    // "所有" followed by the set's texts in the set's order.
    std::vector<NXOpen::NXString> set2Vector(const TextSet& texts);
    void getAllNodes(NXOpen::BlockStyler::Tree* tree, std::vector<NXOpen::BlockStyler::Node*>& allNodes);
    // Opens the listing window and writes each text as a line.
    void printVectorString(NXOpen::ListingWindow* listingWindow, const std::vector<NXOpen::NXString>& texts);

    // Classifies one annotation and fills the texts of its table row (every output is set; a kind
    // of annotation the classification does not know leaves them empty).
    void getAnnotationInformation(NXOpen::Annotations::Annotation* annotation, NXOpen::NXString& catNameStr,
                                  NXOpen::NXString& typeNameStr, NXOpen::NXString& iconNameStr, NXOpen::NXString& basicStr,
                                  NXOpen::NXString& dulStr, NXOpen::NXString& appBeforeText, NXOpen::NXString& appAfterText,
                                  NXOpen::NXString& appAboveText, NXOpen::NXString& appBelowText, NXOpen::NXString& tTypeStr,
                                  std::string& upperTValueStr, std::string& lowerTValueStr, std::string& otherStr);
    // No text gives an empty text, one text itself, more each after a "|" (|a|b|c).
    NXOpen::NXString mergetToLine(std::vector<NXOpen::NXString> texts);
    NXOpen::NXString int2String(int value);

    std::string theDlxFileName;
    NXOpen::BlockStyler::BlockDialog* theDialog = nullptr;
    NXOpen::BlockStyler::Group* group = nullptr;
    NXOpen::BlockStyler::Group* groupFilter = nullptr;
    NXOpen::BlockStyler::ListBox* list_boxView = nullptr;
    NXOpen::BlockStyler::ListBox* list_boxType = nullptr;
    NXOpen::BlockStyler::Group* group1 = nullptr;
    NXOpen::BlockStyler::Tree* tree_controlInfor = nullptr;
    NXOpen::BlockStyler::Button* buttonExport = nullptr;
    NXOpen::Part* workPart = nullptr;
    zentrik::ExcelAutomation excel;

private:
    // One row of the table for the PMI numbered count (from 1).
    void listPmi(int count, NXOpen::Annotations::Pmi* pmi, TextSet& viewItemsSet, TextSet& catItemsSet);
    // The frame's characteristic and style, read through a builder that is destroyed uncommitted.
    void readFrameStyle(NXOpen::Annotations::Annotation* frame, NXOpen::NXString& tTypeStr, NXOpen::NXString& iconNameStr,
                        std::string& otherStr);
    void showExportFailure(const std::string& text);
};
