// Diameter and radius symbols: the symbol text per kind, member and dimension subtype, the user's
// own symbol, the configured symbol preferences and space factor, the appended texts, and the
// refusals that change nothing.
#include <string>
#include <vector>

#include "WizardDialogTest.hxx"
#include "nxhost/Drafting.hxx"
#include "nxhost/Faults.hxx"

namespace {

using Texts = std::vector<std::string>;
using wizardtest::Preferences;

// The same button name opens the diameter sign layout in the entry test's table. Each test scripts
// the user's actions first and presses this button after; the dialog that opens then consumes that
// script.
constexpr const char* kSymbolsButton = "DMT_DIAMETERSIGNAL_BTN";
// Compared word for word with the message list, so any change to the dialog's wording must be made
// here too.
constexpr const char* kNothingSelected = "没有选中尺寸，请选中尺寸后操作";
// The value the tests expect in a symbol entry of the preference array once the dialog has written
// a text there: entry 18 for the diameter text, entry 17 for the radius text.
constexpr int kSymbolText = 3;
// The value the tests expect in a symbol entry that the dialog left alone.
constexpr int kHostSymbol = 1;

// Adds only the button press. Scripting, part reloading and the readings of preferences, texts and
// messages all come from the wizard fixture.
class DiameterSignDialogTest : public wizardtest::WizardDialogTest {
protected:
    void pressSymbols() { press(kSymbolsButton); }
};

// Each row gives an enumDia member by index, the diameter text it should write and how D30 then
// reads. Member 3 writes "<o>", which the reading renders as "Ø30".
TEST_F(DiameterSignDialogTest, TheDiameterSymbolPerMember) {
    const struct {
        const char* member;
        const char* text;
        const char* reads;
    } cases[] = {
        {"0", "M", "M30"}, {"1", "DIA", "DIA30"}, {"2", "ST", "ST30"}, {"3", "<o>", "Ø30"}, {"4", "S<o>", "SØ30"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // Every case starts from the sample part again, so one member's write cannot carry into
        // the next case's checks.
        reopenSample();
        // A diameter and a radius dimension are selected together, so one pass shows that both get
        // the diameter text while only the diameter dimension shows it.
        user().select("selectionDimension", {"D30", "R12"}).set("enumDia", c.member).ok();
        pressSymbols();
        EXPECT_EQ(closedBy(), "OK");
        const Preferences d30 = preferences("D30");
        EXPECT_EQ(d30.diameter, c.text);
        EXPECT_EQ(d30.mpi[18], kSymbolText);
        // Only the diameter text is written; the radius text keeps the sample's "R".
        EXPECT_EQ(d30.radius, "R") << "the radius text stays";
        EXPECT_EQ(nxhost::dimensionReading(dimension("D30")), c.reads);
        // A radius dimension takes a diameter text too; it shows its radius symbol still.
        EXPECT_EQ(preferences("R12").diameter, c.text);
        EXPECT_EQ(nxhost::dimensionReading(dimension("R12")), "R12");
        EXPECT_TRUE(messages().empty()) << transcript();
    }
}

// Kind 1 switches the dialog to the radius list. Of the three selected dimensions, only R12 takes
// the radius text, while D30 and H25 keep their host symbols in both entries.
TEST_F(DiameterSignDialogTest, TheRadiusSymbolGoesOnRadiusDimensionsOnly) {
    const struct {
        const char* member;
        const char* text;
    } cases[] = {{"0", "SR"}, {"1", "CR"}, {"2", "RAD"}, {"3", "R"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        reopenSample();
        const Preferences d30Before = preferences("D30");
        user().select("selectionDimension", {"D30", "R12", "H25"}).set("enumType", "1").set("enumRadius", c.member).ok();
        pressSymbols();
        const Preferences r12 = preferences("R12");
        EXPECT_EQ(r12.radius, c.text);
        EXPECT_EQ(r12.mpi[17], kSymbolText);
        // The diameter text that R12 already held, "DIA", stays beside the new radius text.
        EXPECT_EQ(r12.diameter, "DIA") << "the diameter text stays";
        // The reading is the written text followed by the value, e.g. "SR" gives "SR12".
        EXPECT_EQ(nxhost::dimensionReading(dimension("R12")), std::string(c.text) + "12");
        for (const char* other : {"D30", "H25"}) {
            SCOPED_TRACE(other);
            const Preferences after = preferences(other);
            EXPECT_EQ(after.radius, "R");
            EXPECT_EQ(after.mpi[17], kHostSymbol);
            EXPECT_EQ(after.mpi[18], kHostSymbol);
            // Entry 40 is the one the size preference writes in the configured-preferences test.
            // An unchanged value therefore shows that no preference was written on the skipped
            // dimensions either.
            EXPECT_DOUBLE_EQ(after.mpr[40], d30Before.mpr[40]) << "nothing is written on it";
        }
    }
}

// With toggleDefine on, the typed symbol replaces both the radius and the diameter text of every
// selected dimension, whichever kind is chosen. The 26-digit case is 26 bytes, the longest
// accepted and one short of the refused 27.
TEST_F(DiameterSignDialogTest, TheUsersOwnSymbolGoesOnEverySelectedDimension) {
    const struct {
        const char* type;
        const char* symbol;
    } cases[] = {{"0", "2-Ø"}, {"1", "SΦ"}, {"0", "12345678901234567890123456"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.symbol);
        reopenSample();
        user().select("selectionDimension", {"D30", "R12", "C600"}).set("enumType", c.type).set("toggleDefine", "true")
            .set("stringDefine", c.symbol).ok();
        pressSymbols();
        EXPECT_EQ(closedBy(), "OK");
        for (const char* name : {"D30", "R12", "C600"}) {
            SCOPED_TRACE(name);
            const Preferences after = preferences(name);
            EXPECT_EQ(after.radius, c.symbol);
            EXPECT_EQ(after.diameter, c.symbol);
            EXPECT_EQ(after.mpi[17], kSymbolText);
            EXPECT_EQ(after.mpi[18], kSymbolText);
        }
        // R12 reads as the own symbol followed by 12, e.g. "2-Ø12".
        EXPECT_EQ(nxhost::dimensionReading(dimension("R12")), std::string(c.symbol) + "12");
    }
}

// Each case presses OK with a fit text already on D30 and the before text turned on. A refusal
// shows its one message and leaves OK unfinished, so the script runs out and Close ends the
// dialog; nothing at all is written.
TEST_F(DiameterSignDialogTest, RefusalsChangeNothingAndKeepTheDialogOpen) {
    const struct {
        const char* name;
        bool select;
        const char* ownSymbol;  // null: the list's symbol
        const char* message;
    } cases[] = {
        {"nothing selected", false, nullptr, kNothingSelected},
        {"own symbol of 27 bytes", true, "123456789012345678901234567", "自定义符号太长：最多26个字节（一个汉字占3个字节），请缩短后操作"},
        {"own symbol of 9 Chinese characters", true, "直径直径直径直径直", "自定义符号太长：最多26个字节（一个汉字占3个字节），请缩短后操作"},
    };
    // The nine Chinese characters take three bytes each in UTF-8, 27 in all, so they are refused
    // like the 27-digit symbol.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        reopenSample();
        // D30 gets a fit text after its value before the snapshot is taken, so the case can show
        // that a refusal keeps it.
        setTextAfter("D30", {"<RH7!g6>"});
        const Preferences before = preferences("D30");
        if (c.select) user().select("selectionDimension", {"R12", "D30"});
        if (c.ownSymbol) user().set("toggleDefine", "true").set("stringDefine", c.ownSymbol);
        // The before text is on in every case, so a refusal must also stop "2X" from being
        // written.
        user().set("togglePre", "true").set("stringPre", "2X").ok();
        pressSymbols();
        EXPECT_EQ(messages(), Texts{c.message});
        EXPECT_EQ(closedBy(), "Close") << "OK kept the dialog open; the script then ran out";
        const Preferences after = preferences("D30");
        EXPECT_EQ(after.diameter, before.diameter);
        // The first 100 integer and 70 real entries are compared as whole vectors, so a failure
        // lists every entry that changed.
        EXPECT_EQ(std::vector<int>(after.mpi, after.mpi + 100), std::vector<int>(before.mpi, before.mpi + 100));
        EXPECT_EQ(std::vector<double>(after.mpr, after.mpr + 70), std::vector<double>(before.mpr, before.mpr + 70));
        EXPECT_EQ(preferences("R12").radius, "R");
        EXPECT_TRUE(textBefore("D30").empty());
        EXPECT_EQ(textAfter("D30"), Texts{"<RH7!g6>"});
        // 1.0 is the factor of a dimension that was never written, as the missing-key case of the
        // space factor test shows.
        EXPECT_DOUBLE_EQ(spaceFactor("D30"), 1.0);
    }
}

// Each of four keys is tried with six values. Only a value that is wholly a number, with blanks
// around it allowed, is written into the key's real entry. A missing key, a word, or a number
// followed by a unit leaves the dimension's own value.
TEST_F(DiameterSignDialogTest, TheConfiguredSymbolPreferences) {
    const struct {
        const char* name;
        const char* value;  // empty: the key is missing
        bool kept;          // the dimension's own value stays
        double written;
    } cases[] = {
        {"a number", "2.5", false, 2.5},
        {"blanks around", " 0.75 ", false, 0.75},
        {"zero", "0", false, 0},
        {"missing", "", true, 0},
        {"no number", "large", true, 0},
        {"a number and more", "2.5mm", true, 0},
    };
    const struct {
        const char* key;
        int entry;
    } keys[] = {{"DIASIGN_PREF_SIZE", 40}, {"DIASIGN_PREF_ASPECT", 41}, {"DIASIGN_PREF_SPACE", 42}, {"DIASIGN_SIGN_DISTANCE", 48}};
    for (const auto& key : keys) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(key.key) + ": " + c.name);
            reopenSample();
            setConfig(key.key, c.value);
            // Read after the key is set but before the press, so this is the value that a refused
            // key must leave in place.
            const double own = preferences("D30").mpr[key.entry];
            user().select("selectionDimension", {"D30"}).ok();
            pressSymbols();
            EXPECT_DOUBLE_EQ(preferences("D30").mpr[key.entry], c.kept ? own : c.written);
            // With no member chosen the list writes "<o>", so a refused preference still lets the
            // symbol through.
            EXPECT_EQ(preferences("D30").diameter, "<o>") << "the symbol is written all the same";
        }
    }
}

// The factor is read from DIASIGN_PREF_DISTANCE and goes on every selected dimension once an
// appended text is written. Values under 0.0001, zero and negatives included, become 0.0001; a
// missing key or a word leaves 1.0.
TEST_F(DiameterSignDialogTest, TheSpaceFactorIsSetWithAnAppendedText) {
    const struct {
        const char* value;  // empty: the key is missing
        double factor;
    } cases[] = {{"0.5", 0.5}, {"0", 0.0001}, {"-2", 0.0001}, {"0.00005", 0.0001}, {"", 1.0}, {"wide", 1.0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        reopenSample();
        setConfig("DIASIGN_PREF_DISTANCE", c.value);
        user().select("selectionDimension", {"D30", "H25"}).set("togglePost", "true").set("stringPost", "THRU").ok();
        pressSymbols();
        // H25's sample text "MAX" is replaced, not kept beside "THRU".
        EXPECT_EQ(textAfter("H25"), Texts{"THRU"});
        EXPECT_DOUBLE_EQ(spaceFactor("D30"), c.factor);
        EXPECT_DOUBLE_EQ(spaceFactor("H25"), c.factor);
    }
    // With both toggles off neither the appended texts nor the space factor are touched.
    reopenSample();
    setConfig("DIASIGN_PREF_DISTANCE", "0.5");
    user().select("selectionDimension", {"D30", "H25"}).set("togglePre", "true").set("stringPre", "2X");
    // Both toggles are turned on with texts and then off again, so only the final state counts at
    // OK.
    user().set("togglePost", "true").set("stringPost", "THRU").set("togglePre", "false").set("togglePost", "false").ok();
    pressSymbols();
    EXPECT_DOUBLE_EQ(spaceFactor("D30"), 1.0);
    EXPECT_TRUE(textBefore("D30").empty());
    // "MAX" is H25's text in the sample; it is kept because the after side was not written.
    EXPECT_EQ(textAfter("H25"), Texts{"MAX"});
}

// Both fields are filled in every case and only the toggles differ, so each row shows which side
// was written and which was kept. H25 starts with "MAX" after its value and D30 with a fit text.
// The reading joins the before text, symbol with value, and after text with single blanks, e.g.
// "2X Ø30 THRU".
TEST_F(DiameterSignDialogTest, EachToggleWritesItsOwnSideAndKeepsTheOther) {
    const struct {
        const char* name;
        bool pre;
        bool post;
        Texts d30Before;
        Texts d30After;
        Texts h25After;
        const char* d30Reads;
    } cases[] = {
        {"before only", true, false, {"2X"}, {"<RH7!g6>"}, {"MAX"}, "2X Ø30 <RH7!g6>"},
        {"after only", false, true, {}, {"THRU"}, {"THRU"}, "Ø30 THRU"},
        {"both", true, true, {"2X"}, {"THRU"}, {"THRU"}, "2X Ø30 THRU"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        reopenSample();
        setTextAfter("D30", {"<RH7!g6>"});
        // Both fields hold a text; a toggle that is off leaves its side as it was.
        user().select("selectionDimension", {"D30", "H25"});
        user().set("togglePre", "true").set("stringPre", "2X").set("togglePost", "true").set("stringPost", "THRU");
        // The toggles are set last, after both strings, so a field's text stays in place while its
        // toggle is off.
        user().set("togglePre", c.pre ? "true" : "false").set("togglePost", c.post ? "true" : "false").ok();
        pressSymbols();
        EXPECT_EQ(textBefore("D30"), c.d30Before);
        EXPECT_EQ(textAfter("D30"), c.d30After);
        // The same before text goes on each selected dimension, so H25 is checked against D30's
        // expected value.
        EXPECT_EQ(textBefore("H25"), c.d30Before);
        EXPECT_EQ(textAfter("H25"), c.h25After);
        EXPECT_EQ(nxhost::dimensionReading(dimension("D30")), c.d30Reads);
    }
    // An empty field written by its toggle leaves that side one empty line.
    reopenSample();
    user().select("selectionDimension", {"H25"}).set("togglePost", "true").ok();
    pressSymbols();
    EXPECT_EQ(textAfter("H25"), Texts{""});
    // The empty line adds nothing to the reading, not even a blank after "Ø25".
    EXPECT_EQ(nxhost::dimensionReading(dimension("H25")), "Ø25");
}

// The fault is expected to hit D30's commit alone. One box is shown, the dialog still closes on
// OK, D30 keeps no before text, and H25 gets both its text and its diameter symbol.
TEST_F(DiameterSignDialogTest, AFailedAppendedTextStopsAtThatDimensionOnly) {
    allowHostErrors();
    nxhost::injectFault("AppendedTextEditorBuilder::Commit", nxhost::FaultKind::StandardException);
    user().select("selectionDimension", {"D30", "H25"}).set("togglePre", "true").set("stringPre", "2X").ok();
    pressSymbols();
    EXPECT_EQ(boxTexts().size(), 1u) << transcript();
    EXPECT_EQ(closedBy(), "OK");
    EXPECT_TRUE(textBefore("D30").empty());
    EXPECT_EQ(textBefore("H25"), Texts{"2X"}) << "the next dimension still gets its text";
    EXPECT_EQ(preferences("H25").diameter, "<o>");
}

// Each "show" step records the visibility and enabling of the five blocks. Record 0 is taken with
// the defaults; record 1 is taken after switching to the radius kind and turning on all three
// toggles.
TEST_F(DiameterSignDialogTest, TheBlocksShowAsTheKindAndTogglesSay) {
    const char* blocks[] = {"enumDia", "enumRadius", "stringDefine", "stringPre", "stringPost"};
    auto showAll = [&] {
        for (const char* block : blocks) user().add({"show", {block}});
    };
    showAll();
    user().set("enumType", "1").set("toggleDefine", "true").set("togglePre", "true").set("togglePost", "true");
    showAll();
    // The script closes the dialog itself, after both records are taken.
    user().close();
    pressSymbols();
    EXPECT_EQ(shown("enumDia", "Show", 0), "true");
    EXPECT_EQ(shown("enumRadius", "Show", 0), "false");
    EXPECT_EQ(shown("stringDefine", "Show", 0), "false");
    EXPECT_EQ(shown("stringPre", "Show", 0), "false");
    EXPECT_EQ(shown("stringPost", "Show", 0), "false");
    // In the default state the radius list is hidden but enabled. In record 1, with the own symbol
    // toggle on, both lists are disabled.
    EXPECT_EQ(shown("enumRadius", "Enable", 0), "true");
    EXPECT_EQ(shown("enumDia", "Show", 1), "false");
    EXPECT_EQ(shown("enumRadius", "Show", 1), "true");
    EXPECT_EQ(shown("enumRadius", "Enable", 1), "false");
    EXPECT_EQ(shown("enumDia", "Enable", 1), "false");
    EXPECT_EQ(shown("stringDefine", "Show", 1), "true");
    EXPECT_EQ(shown("stringPre", "Show", 1), "true");
    EXPECT_EQ(shown("stringPost", "Show", 1), "true");
}

// W80 is a horizontal dimension, so the selection block is expected to refuse it. Script errors
// are allowed for that pick, and the symbol goes on C600 and H25 only.
TEST_F(DiameterSignDialogTest, OnlyDimensionsThatCarryTheseSymbolsCanBeSelected) {
    allowScriptErrors();
    user().select("selectionDimension", {"W80", "C600", "H25"}).set("enumDia", "1").ok();
    pressSymbols();
    EXPECT_EQ(preferences("W80").diameter, "DIA");
    // W80 keeps its host symbol even though its diameter text already reads "DIA", the text member
    // 1 would write.
    EXPECT_EQ(preferences("W80").mpi[18], kHostSymbol) << "the horizontal dimension was not selected";
    EXPECT_EQ(preferences("C600").mpi[18], kSymbolText);
    EXPECT_EQ(preferences("H25").mpi[18], kSymbolText);
}

}  // namespace
