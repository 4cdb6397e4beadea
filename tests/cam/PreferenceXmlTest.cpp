// The CAM preferences file: the text-only writer, the readers and padded numbers.
#include <sys/stat.h>
#include <unistd.h>

#include <memory>

#include "DialogDirs.hxx"
#include "FileConditions.hxx"
#include "HostTest.hxx"
#include "NXOpen/UI.hxx"
#include "NXOpen/BlockStyler/BlockDialog.hxx"
#include "NXOpen/BlockStyler/Explorer.hxx"
#include "NXOpen/BlockStyler/StringBlock.hxx"
#include "cam/preferences/CamPreferencesXml.hpp"
#include "cam/preferences/PaddedNumber.hpp"
#include "cam/preferences/PreferenceXml.hpp"
#include "nxhost/HostEvents.hxx"
#include "nxhost/HostSession.hxx"

namespace {

using namespace NXOpen::BlockStyler;
using nxhost::testing::HostTest;
using nxhost::testing::readFile;
using nxhost::testing::writeFile;

// Expected once per failed preference read: both a missing file and an element name in the wrong
// case produce it.
constexpr const char* kNoFileMessage = "没有找打首选项设置文件,首选项功能此功能不可用!点击加工首选项，确定可以生成";

class CamPreferencesXmlTest : public HostTest {
protected:
    // The shipped CAM preferences layout, shown and closed, with its explorer.
    std::unique_ptr<BlockDialog> shownDialog(const char* layout = "zentrikCamToolKits_preferences.dlx") {
        // The dialog is built from the named layout; the Cancel queued next lets Show return,
        // after which the blocks are filled through setText.
        std::unique_ptr<BlockDialog> dialog(NXOpen::UI::GetUI()->CreateDialog(layout));
        nxhost::user().cancel();
        dialog->Show();
        return dialog;
    }
    static Explorer* explorerOf(BlockDialog& dialog) {
        // This is the block saveExplorerToXml walks; the cast gives null when the block is not an
        // Explorer.
        return dynamic_cast<Explorer*>(dialog.TopBlock()->FindBlock("explorerRoot"));
    }
    static void setText(BlockDialog& dialog, const char* block, const char* text) {
        dynamic_cast<StringBlock*>(dialog.TopBlock()->FindBlock(block))->SetValue(text);
    }
};

TEST_F(CamPreferencesXmlTest, EmptyFieldsAreWrittenAndReadBack) {
    auto dialog = shownDialog();
    // All three text members are blank, so the file must still hold every attribute, each with an
    // empty value.
    for (const char* block : {"stringMasterName", "stringProgramPostFix", "stringProgramOwner"}) setText(*dialog, block, "");
    nxhost::testing::ScratchDir scratch;
    const std::string path = scratch.file("prefs.xml");
    ASSERT_TRUE(zentrik::saveExplorerToXml(explorerOf(*dialog), path.c_str()));
    EXPECT_EQ(readFile(path),
              "<?xml version=\"1.0\" ?>\n<zentrikCamToolKitsPreferences>\n"
              "    <ENBaseSetting stringMasterName=\"\" stringProgramPostFix=\"\" />\n"
              "    <ENProgramOrder stringProgramOwner=\"\" />\n</zentrikCamToolKitsPreferences>\n");
    // The preset shows that reading back "" means the attribute was found and assigned rather than
    // left alone.
    std::string value = "unchanged";
    EXPECT_TRUE(zentrik::getPreferenceAttribute(path, "ENBaseSetting", "stringMasterName", value));
    EXPECT_EQ(value, "");
}

// A typed value may hold characters no XML file can: they are left out, so the file reads again, here
// and in any other reader.
TEST_F(CamPreferencesXmlTest, CharactersXmlCannotHoldAreLeftOutOfTheWrittenValues) {
    auto dialog = shownDialog();
    // The two control characters are dropped, leaving MASTER.
    setText(*dialog, "stringMasterName", "MA\x01ST\x1f" "ER");
    // The three-byte sequences at either end are characters XML cannot hold and are dropped,
    // leaving _NC.
    setText(*dialog, "stringProgramPostFix", "_\xEF\xBF\xBF" "NC\xEF\xBF\xBE");
    // A multibyte character that XML allows keeps its bytes, and the tab stays but is written as
    // &#x09;.
    setText(*dialog, "stringProgramOwner", "\xE7\xBC\x96\tA");
    nxhost::testing::ScratchDir scratch;
    const std::string path = scratch.file("prefs.xml");
    ASSERT_TRUE(zentrik::saveExplorerToXml(explorerOf(*dialog), path.c_str()));
    EXPECT_EQ(readFile(path),
              "<?xml version=\"1.0\" ?>\n<zentrikCamToolKitsPreferences>\n"
              "    <ENBaseSetting stringMasterName=\"MASTER\" stringProgramPostFix=\"_NC\" />\n"
              "    <ENProgramOrder stringProgramOwner=\"\xE7\xBC\x96&#x09;A\" />\n</zentrikCamToolKitsPreferences>\n");
    std::string value;
    EXPECT_TRUE(zentrik::getPreferenceAttribute(path, "ENBaseSetting", "stringMasterName", value));
    EXPECT_EQ(value, "MASTER");
    EXPECT_TRUE(zentrik::getPreferenceAttribute(path, "ENBaseSetting", "stringProgramPostFix", value));
    EXPECT_EQ(value, "_NC");
}

TEST_F(CamPreferencesXmlTest, AGroupMemberThatIsNotTextWritesNothing) {
    nxhost::testing::DialogDirs dirs;
    // In a copy of the layout the text block stringProgramOwner becomes a Button, so the
    // ENProgramOrder group holds a member that is not text.
    dirs.writeEdited("zentrikCamToolKits_preferences.dlx",
                     "<block id=\"stringProgramOwner\" type=\"String\" label=\"编程人员\"><property name=\"Value\"></property></block>",
                     "<block id=\"stringProgramOwner\" type=\"Button\" label=\"编程人员\"/>");
    auto dialog = shownDialog();
    nxhost::testing::ScratchDir scratch;
    writeFile(scratch.file("prefs.xml"), "old");
    // The save fails and the file keeps "old", so nothing is written when a member is not text.
    EXPECT_FALSE(zentrik::saveExplorerToXml(explorerOf(*dialog), scratch.file("prefs.xml").c_str()));
    EXPECT_EQ(readFile(scratch.file("prefs.xml")), "old");
    // A path into a folder that does not exist fails as well.
    EXPECT_FALSE(zentrik::saveExplorerToXml(explorerOf(*dialog), "/no/such/folder/prefs.xml"));
}

TEST_F(CamPreferencesXmlTest, ReadersFindElementsExactlyAndInPreOrder) {
    nxhost::testing::ScratchDir scratch;
    const std::string path = scratch.file("prefs.xml");
    // ENBaseSetting appears first nested in outer and then directly under root, and note carries
    // text.
    writeFile(path,
              "<?xml version=\"1.0\" ?>\n<root>\n  <outer><ENBaseSetting stringMasterName=\"DEEP\" /></outer>\n"
              "  <ENBaseSetting stringMasterName=\"SHALLOW\" a=\"1\" />\n  <note>text</note>\n</root>\n");
    std::string value;
    EXPECT_TRUE(zentrik::getPreferenceAttribute(path, "ENBaseSetting", "stringMasterName", value));
    EXPECT_EQ(value, "DEEP") << "the first element in pre-order wins";

    value = "kept";
    EXPECT_TRUE(zentrik::getPreferenceAttribute(path, "ENBaseSetting", "stringProgramPostFix", value));
    EXPECT_EQ(value, "kept") << "a missing attribute leaves the value";
    EXPECT_TRUE(messages().empty());

    // Element names match case-sensitively, and this miss also shows the no-file message.
    EXPECT_FALSE(zentrik::getPreferenceAttribute(path, "enbasesetting", "stringMasterName", value));
    EXPECT_FALSE(zentrik::getPreferenceAttribute(scratch.file("missing.xml"), "ENBaseSetting", "x", value));
    EXPECT_EQ(messages(), (std::vector<std::string>{kNoFileMessage, kNoFileMessage}));

    std::map<std::string, std::string> attributes{{"a", "mine"}};
    // Found attributes are added to the map and entries the element lacks stay: outer has none,
    // and the first ENBaseSetting in pre-order has only stringMasterName, so "a" stays "mine".
    EXPECT_TRUE(zentrik::getXmlElementAttributes(path, "outer", attributes));
    EXPECT_TRUE(zentrik::getXmlElementAttributes(path, "ENBaseSetting", attributes));
    EXPECT_EQ(attributes, (std::map<std::string, std::string>{{"a", "mine"}, {"stringMasterName", "DEEP"}}));

    std::string text;
    EXPECT_TRUE(zentrik::getXmlElementText(path, "note", text));
    EXPECT_EQ(text, "text");
    // outer holds only a child element, so its text is empty and the call still succeeds.
    EXPECT_TRUE(zentrik::getXmlElementText(path, "outer", text));
    EXPECT_EQ(text, "");
}

// A pipe or a link to a device in the preferences file's place is refused at once, as a file that
// does not open; a byte-order mark a Windows editor wrote is read past.
TEST_F(CamPreferencesXmlTest, WhatIsNoFileIsRefusedAndAMarkIsReadPast) {
    nxhost::testing::ScratchDir scratch;
    const std::string path = scratch.file("prefs.xml");
    // The file starts with a UTF-8 byte-order mark before the root element.
    writeFile(path, "\xEF\xBB\xBF<root><ENBaseSetting stringMasterName=\"M\" /></root>\n");
    std::string value;
    EXPECT_TRUE(zentrik::getPreferenceAttribute(path, "ENBaseSetting", "stringMasterName", value));
    EXPECT_EQ(value, "M");

    // The unary plus turns each captureless lambda into a function pointer, so both share one type
    // in the braced list.
    for (const auto& make : {+[](const char* at) { return ::symlink("/dev/null", at); },
                             +[](const char* at) { return ::mkfifo(at, 0644); }}) {
        ::unlink(path.c_str());
        ASSERT_EQ(make(path.c_str()), 0);
        // A fresh session means the messages and refusal events hold only this round's.
        nxhost::resetSession();
        EXPECT_FALSE(zentrik::getPreferenceAttribute(path, "ENBaseSetting", "stringMasterName", value));
        EXPECT_EQ(messages(), std::vector<std::string>{kNoFileMessage});
        // The refusal is recorded as one FileRefused event, with the path as title and the reason
        // as text.
        const std::vector<nxhost::HostEvent> refused = nxhost::eventsOf(nxhost::EventKind::FileRefused);
        ASSERT_EQ(refused.size(), 1u);
        EXPECT_EQ(refused[0].title, path);
        EXPECT_EQ(refused[0].text, "not a regular file");
    }
}

TEST_F(CamPreferencesXmlTest, DeleteRemovesTheElementAndSaves) {
    nxhost::testing::ScratchDir scratch;
    const std::string path = scratch.file("prefs.xml");
    writeFile(path, "<root><a><b /></a><c /></root>");
    EXPECT_TRUE(zentrik::deleteXmlElement(path, "b"));
    // Removing b leaves a with no children, written as <a />, and the whole file is rewritten with
    // four-space indents.
    EXPECT_EQ(readFile(path), "<root>\n    <a />\n    <c />\n</root>\n");
    // No b is left, so a second removal reports false.
    EXPECT_FALSE(zentrik::deleteXmlElement(path, "b"));
    // The root can be removed too; the file then holds no c to read.
    EXPECT_TRUE(zentrik::deleteXmlElement(path, "root"));
    std::string text;
    EXPECT_FALSE(zentrik::getXmlElementText(path, "c", text));
}

// Both ways the CAM preferences file is written (the dialog's save and the removal of an element)
// go through a link to the shared file, into a folder that takes no new file, and keep its mode.
TEST_F(CamPreferencesXmlTest, WritesGoThroughALinkIntoAFolderThatTakesNoNewFile) {
    auto dialog = shownDialog();
    setText(*dialog, "stringMasterName", "MASTER");
    nxhost::testing::ScratchDir shared;
    nxhost::testing::ScratchDir own;
    const std::string target = shared.file("prefs.xml");
    const std::string link = own.file("prefs.xml");
    writeFile(target, "<old />\n");
    // Mode 0640 is set on the target so the check at the end shows the writes kept it.
    ASSERT_EQ(::chmod(target.c_str(), 0640), 0);
    ASSERT_EQ(::symlink(target.c_str(), link.c_str()), 0);
    {
        // While this lock holds, the shared folder refuses new files, so both writes must land in
        // the existing target file behind the link.
        nxhost::testing::ScopedFolderWithoutNewFiles locked(shared.path());
        // Skips where the platform cannot make a folder refuse new files this way.
        if (!locked.unchangeable()) GTEST_SKIP() << "cannot make a folder refuse new files here";
        ASSERT_TRUE(zentrik::saveExplorerToXml(explorerOf(*dialog), link.c_str()));
        std::string value;
        EXPECT_TRUE(zentrik::getPreferenceAttribute(target, "ENBaseSetting", "stringMasterName", value));
        EXPECT_EQ(value, "MASTER");
        EXPECT_TRUE(zentrik::deleteXmlElement(link, "ENProgramOrder"));
    }
    const std::string written = readFile(target);
    EXPECT_NE(written.find("stringMasterName=\"MASTER\""), std::string::npos) << written;
    EXPECT_EQ(written.find("ENProgramOrder"), std::string::npos) << written;
    // lstat looks at the link itself, and stat looks at the target it points to.
    struct stat entry {};
    ASSERT_EQ(::lstat(link.c_str(), &entry), 0);
    EXPECT_TRUE(S_ISLNK(entry.st_mode)) << "the link stays a link";
    ASSERT_EQ(::stat(target.c_str(), &entry), 0);
    // Only the permission bits are compared.
    EXPECT_EQ(entry.st_mode & 07777, 0640u);
}

// The number is padded to ten digits, and the last width of them are kept after the prefix: 123
// becomes 0000000123, width 2 keeps 23, giving P23.
TEST(PaddedNumberTest, KeepsTheLastDigitsOfTheTenDigitText) {
    const struct {
        int number;
        int width;
        const char* expected;
    } cases[] = {
        {7, 2, "P07"}, {123, 2, "P23"}, {5, 0, "P"}, {42, 10, "P0000000042"}, {-7, 2, "P07"}, {99, 3, "P099"},
    };
    for (const auto& c : cases) EXPECT_EQ(zentrik::formatPaddedNumber(c.number, c.width, "P"), c.expected) << c.number;
    // A width above ten has no ten-digit text to cut from and throws out_of_range.
    EXPECT_THROW(zentrik::formatPaddedNumber(1, 11, "P"), std::out_of_range);
}

}  // namespace
