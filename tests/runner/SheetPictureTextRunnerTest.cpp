// What a user types into a dimension's text reaches the sheet picture `nxhost show` writes; the
// picture stays XML that any reader takes, whatever the text holds.
#include <cstdlib>
#include <string>

#include <tinyxml.h>

#include "HostTest.hxx"
#include "RunnerProcess.hxx"

namespace {

using nxhost::testing::HostTest;
using runnertest::runner;
using runnertest::RunnerRun;

// The trailing slash lets names such as "drafting/dimensions.prt" be appended directly.
const std::string kExamples = ZENTRIK_EXAMPLES_DIR "/";

// Each test gets its own ScratchDir member, which lives as long as the fixture, and file() gives
// paths inside it.
class SheetPictureTextRunner : public HostTest {
protected:
    std::string file(const std::string& name) const { return scratch_.file(name); }

private:
    nxhost::testing::ScratchDir scratch_;
};

// What expat, the XML reader of Python's library, says of the file: empty when it is well-formed.
std::string expatFault(const std::string& path, const std::string& output) {
    // python3 gets the path as argv[1], and its stdout and stderr both go to the output file, so
    // any parse error text can be read back.
    const std::string command = "/usr/bin/python3 -c 'import sys, xml.dom.minidom; xml.dom.minidom.parse(sys.argv[1])' '" +
                                path + "' > '" + output + "' 2>&1";
    if (std::system(command.c_str()) == 0) return "";
    const std::string said = nxhost::testing::readFile(output);
    // A nonzero status with an empty output file still fails, with a message naming the path, so
    // the caller never sees "" for a refused file.
    return said.empty() ? "expat refused " + path : said;
}

TEST_F(SheetPictureTextRunner, NoncharactersTypedBeforeADiameterAreLeftOutOfThePicture) {
    // Skips rather than fails when python3 or its xml.dom.minidom module cannot be run.
    if (std::system("/usr/bin/python3 -c 'import xml.dom.minidom' 2>/dev/null") != 0) GTEST_SKIP() << "python3 is missing";
    const std::string part = file("dimensions.prt");
    nxhost::testing::writeFile(part, nxhost::testing::readFile(kExamples + "drafting/dimensions.prt"));
    const RunnerRun sheet = runner("press zentrikToolKits ZENTRIK_CREATESHEETS_BTN --part " + part + " --script " + kExamples +
                                   "sheets/a3_half_scale.script --save");
    ASSERT_EQ(sheet.exitCode, 0) << sheet.output;
    const std::string script = file("typed.script");
    // The script picks dimension D30, sets the diameter options and a prefix made of 2X and the
    // two noncharacters the test is named for.
    nxhost::testing::writeFile(script,
                               "select selectionDimension D30\nset enumType 0\nset enumDia 3\nset togglePre true\n"
                               "set stringPre 2X\xEF\xBF\xBF\xEF\xBF\xBE\nok\n");
    const RunnerRun typed = runner("press Draftmate DMT_DIAMETERSIGNAL_BTN --part " + part + " --script " + script + " --save");
    ASSERT_EQ(typed.exitCode, 0) << typed.output;

    const std::string picture = file("typed.svg");
    const RunnerRun show = runner("show " + part + " --sheet ZENTRIK_SHEET1 --svg " + picture);
    ASSERT_EQ(show.exitCode, 0) << show.output;
    EXPECT_EQ(expatFault(picture, file("expat.txt")), "");
    TiXmlDocument document(picture.c_str());
    ASSERT_TRUE(document.LoadFile(TIXML_ENCODING_UTF8)) << document.ErrorDesc();
    bool found = false;
    // Only text elements directly under the first g are scanned; a text with no content counts as
    // empty, and rfind(..., 0) == 0 is a starts-with test.
    for (const TiXmlElement* text = document.RootElement()->FirstChildElement("g")->FirstChildElement("text"); text != nullptr;
         text = text->NextSiblingElement("text"))
        found = found || std::string(text->GetText() ? text->GetText() : "").rfind("2X \xC3\x98" "30", 0) == 0;
    EXPECT_TRUE(found) << "the diameter reads 2X Ø30 without the two noncharacters:\n" << nxhost::testing::readFile(picture);
}

}  // namespace
