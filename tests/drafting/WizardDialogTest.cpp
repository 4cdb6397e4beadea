/*
 * Reads back the state of a named dimension for the wizard tests. Its drafting preferences come
 * through the procedural interface, and its appended before-text and space factor come through the
 * host. It also rewrites the test installation's config.dat with one key replaced or removed.
 */
#include "WizardDialogTest.hxx"

#include <memory>
#include <sstream>

#include <gtest/gtest.h>

#include "NXOpen/Annotations/AppendedText.hxx"
#include "nxhost/Drafting.hxx"
#include "uf/uf.h"

namespace wizardtest {

Preferences WizardDialogTest::preferences(const std::string& name) {
    Preferences read;
    char radius[UF_DRF_SYMBOL_TEXT_BUFSIZE] = {};
    char diameter[UF_DRF_SYMBOL_TEXT_BUFSIZE] = {};
    // The procedural interface is opened for this single query and closed again before the symbol
    // buffers are copied into the result.
    EXPECT_EQ(UF_initialize(), 0);
    EXPECT_EQ(UF_DRF_ask_object_preferences(dimension(name).Tag(), read.mpi, read.mpr, radius, diameter), 0);
    UF_terminate();
    read.radius = radius;
    read.diameter = diameter;
    return read;
}

std::vector<std::string> WizardDialogTest::textBefore(const std::string& name) {
    std::unique_ptr<NXOpen::Annotations::AppendedText> text(dimension(name).GetAppendedText());
    std::vector<std::string> lines;
    // A dimension without appended text yields an empty list.
    if (text)
        for (const NXOpen::NXString& line : text->GetBeforeText()) lines.push_back(line.str());
    return lines;
}

double WizardDialogTest::spaceFactor(const std::string& name) { return nxhost::appendedTextSpaceFactor(dimension(name)); }

void WizardDialogTest::setConfig(const std::string& key, const std::string& value) {
    std::istringstream lines(install().read("Data/config.dat"));
    std::string kept;
    for (std::string line; std::getline(lines, line);)
        if (line.compare(0, key.size(), key) != 0) kept += line + "\n";
    if (!value.empty()) kept += key + " = " + value + "\n";
    install().write("Data/config.dat", kept);
}

}  // namespace wizardtest
