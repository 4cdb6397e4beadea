// The export of the PMI table into a new workbook made from the install folder's template.
#include "common/DialogFrame.hpp"
#include "common/InstallPaths.hpp"
#include "toolkit/pmi/MBD_PMIInformation.hpp"

using namespace NXOpen;
using namespace NXOpen::BlockStyler;

namespace {
constexpr const char* kTemplateFolder = "Data";
constexpr const char* kTemplateFile = "MBD_PMIInformation.xlsx";
constexpr const char* kSheetName = "PMIInformation";
constexpr const char* kTemplateFailedMessage = "打开模板失败,可能模板文件已经打开：";
// OpenTemplate's answer when Excel is not running; it has told the user already.
constexpr int kExcelNotRunning = 2;
constexpr int kTitleRow = 2;
constexpr int kFirstPmiRow = 3;
}  // namespace

void MBD_PMIInformation::showExportFailure(const std::string& text) {
    theUI->NXMessageBox()->Show("Block Styler", NXMessageBox::DialogTypeError, text);
}

void MBD_PMIInformation::exportInforToSpreadSheet() {
    // Whatever Excel refuses ends this export with a message. The workbook made so far stays open in
    // the Excel the user sees, and the references this export took are released on the way out.
    try {
        const std::string installDir = theSession->GetEnvironmentVariableValue(zentrik::kInstallDirVariable).str();
        std::string dataDir;
        std::string excelTemplateName;
        zentrik::joinPath(installDir.c_str(), kTemplateFolder, dataDir);
        zentrik::joinPath(dataDir.c_str(), kTemplateFile, excelTemplateName);

        int opened = 0;
        try {
            opened = excel.OpenTemplate(excelTemplateName);
        } catch (const COleDispatchException&) {
            opened = -1;  // Excel refused the template: missing, unreadable or locked
        }
        if (opened == kExcelNotRunning) return;
        if (opened != 0) {
            showExportFailure(kTemplateFailedMessage + excelTemplateName);
            return;
        }
        excel.SetVisible(true);
        const COleDispatchDriver sheet = excel.SelectSheet(kSheetName);
        excel.UseActiveSheet();

        Tree& tree = zentrik::requireBlock(tree_controlInfor, "tree_controlInfor");
        const int n = tree.NumberOfColumns();
        std::vector<Node*> allNodes;
        getAllNodes(&tree, allNodes);
        if (allNodes.empty()) return;
        for (int i = 0; i < n; ++i) excel.SetCellText(kTitleRow, i + 1, tree.GetColumnTitle(i).str());
        for (std::size_t j = 0; j < allNodes.size(); ++j)
            for (int k = 0; k < n; ++k)
                excel.SetCellText(kFirstPmiRow + static_cast<int>(j), k + 1, allNodes[j]->GetColumnDisplayText(k).str());
    } catch (const COleDispatchException& error) {
        showExportFailure(error.GetErrorMessage());
    } catch (const std::exception& error) {
        showExportFailure(error.what());
    } catch (...) {
        showExportFailure("Unknown Exception.");
    }
}
