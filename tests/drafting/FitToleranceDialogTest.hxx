// Presses the limits-and-fits button on a copy of the sample drawing (diameter D30, horizontal
// W80, radius R12, hole H25 with the text after "MAX", cylindrical C600) and reads what the
// dialog showed through the scripted user's "show".
#pragma once

#include <string>
#include <vector>

#include "HostTest.hxx"
#include "NXOpen/Annotations/Dimension.hxx"
#include "nxhost/ScriptedUser.hxx"

namespace fittest {

class FitToleranceDialogTest : public nxhost::testing::PluginTest {
protected:
    static constexpr const char* kButton = "DMT_FIT_BTN";
    static constexpr const char* kSizeRefused = "尺寸范围不正确！";

    FitToleranceDialogTest() : PluginTest("Draftmate") {}
    void SetUp() override;

    void pressFit() { press(kButton); }
    // A fresh session with the sample drawing open again, for the next case of a table.
    void reopenSample();

    static nxhost::ScriptedUser& user() { return nxhost::user(); }
    // Queues "show" of each block.
    static void show(const std::vector<std::string>& blocks);

    // A property of the block as the n-th "show" of it saw it (the last one for -1): the text of a
    // text property, the number or word of another one; a list property item by item.
    static std::string shown(const std::string& block, const std::string& property, int occurrence = -1);
    static std::vector<std::string> shownList(const std::string& block, const std::string& property,
                                              int occurrence = -1);
    static double shownNumber(const std::string& block, const std::string& property, int occurrence = -1);
    // How many times the block was shown.
    static int showCount(const std::string& block);

    // The dimension of the open sample by its name.
    static NXOpen::Annotations::Dimension& dimension(const std::string& name);
    static std::vector<std::string> textAfter(const std::string& name);
    static void setTextAfter(const std::string& name, const std::vector<std::string>& lines);


private:
    std::string samplePath_;
};

// The grid button at a row and column: button0 followed by row x 22 + column.
std::string gridButton(int row, int column);

}  // namespace fittest
