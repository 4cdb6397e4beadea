// Zone and fit symbols: splitting into deviation letters and grade, the refusals and their
// messages, and fit prefixes on a dimension's text.
#include <cstdint>

#include "HostTest.hxx"
#include "nxhost/HostSession.hxx"
#include "drafting/fit/FitSymbols.hpp"
#include "drafting/fit/FitTables.hpp"

namespace {

using nxhost::testing::HostTest;
using zentrik::SymbolMessages;
using Texts = std::vector<std::string>;

// The texts here are the messages that show up in messages() when Show is passed and a check
// fails.
constexpr const char* kInvalidHole = "无效孔公差符号";
constexpr const char* kInvalidShaft = "无效轴公差符号";
constexpr const char* kInvalidGrade = "无效配合级别";
constexpr const char* kNoSymbol = "没有选中公差符号";

class FitSymbolsTest : public HostTest {};

// The symbol is trimmed in place, even when it is refused. The letters are everything before the
// first digit and the grade is everything from that digit on: "H 7" gives "H " and "7", and "H7x"
// gives "H" and "7x". Grade "01" gives -1. A symbol that is empty after trimming gets the
// no-symbol message, and page 2 is refused without any message.
TEST_F(FitSymbolsTest, ZoneSymbolsSplitIntoLettersAndGrade) {
    const struct {
        const char* symbol;
        int type;
        bool accepted;
        const char* trimmed;
        const char* deviation;  // when accepted
        int grade;              // when accepted
        const char* message;    // when refused; null for a silent refusal
    } cases[] = {
        {"H7", 0, true, "H7", "H", 7, nullptr},
        {" \tH7\r\n", 0, true, "H7", "H", 7, nullptr},
        {"H01", 0, true, "H01", "H", -1, nullptr},
        {"H0", 0, true, "H0", "H", 0, nullptr},
        {"ZC18", 0, true, "ZC18", "ZC", 18, nullptr},
        {"JS6", 0, true, "JS6", "JS", 6, nullptr},
        {"g6", 1, true, "g6", "g", 6, nullptr},
        {"js5", 1, true, "js5", "js", 5, nullptr},
        {"zc11", 1, true, "zc11", "zc", 11, nullptr},
        {"H19", 0, false, "H19", "H", 0, kInvalidGrade},
        {"H07", 0, false, "H07", "H", 0, kInvalidGrade},
        {"H", 0, false, "H", "H", 0, kInvalidGrade},
        {"H7x", 0, false, "H7x", "H", 0, kInvalidGrade},
        {"7", 0, false, "7", "", 0, kInvalidHole},
        {"h7", 0, false, "h7", "h", 0, kInvalidHole},
        {"Js7", 0, false, "Js7", "Js", 0, kInvalidHole},
        {"H 7", 0, false, "H 7", "H ", 0, kInvalidHole},
        {"G6", 1, false, "G6", "G", 0, kInvalidShaft},
        {"6", 1, false, "6", "", 0, kInvalidShaft},
        {"", 0, false, "", "", 0, kNoSymbol},
        {" \t\r\n", 1, false, "", "", 0, kNoSymbol},
        {"H7", 2, false, "H7", "H", 0, nullptr},  // a fit page has no zone letters
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("'") + c.symbol + "' on page " + std::to_string(c.type));
        // Each case runs once with Show and once with Silent; the two modes must agree on the
        // result and on the trimmed text.
        for (SymbolMessages mode : {SymbolMessages::Show, SymbolMessages::Silent}) {
            // The session is reset so that messages() holds only this run's output.
            nxhost::resetSession();
            std::string symbol = c.symbol;
            // These sentinels reveal whether an accepted symbol really wrote both outputs.
            std::string deviation = "?";
            std::int16_t grade = 99;
            EXPECT_EQ(zentrik::parseZoneSymbol(symbol, c.type, deviation, grade, mode), c.accepted);
            EXPECT_EQ(symbol, c.trimmed);
            if (c.accepted) {
                EXPECT_EQ(deviation, c.deviation);
                EXPECT_EQ(grade, c.grade);
            }
            // A message is expected only with Show, and only for the cases that define one.
            const bool told = mode == SymbolMessages::Show && c.message != nullptr;
            EXPECT_EQ(messages(), told ? Texts{c.message} : Texts{});
        }
    }
}

// Each of the 28 hole letters and 28 shaft letters is valid only on its own zone page. Asking
// about any other page (a fit page, or -1) gives false without a message, even with Show. Letters
// missing from a list ("I", "i") are reported with that page's message.
TEST_F(FitSymbolsTest, DeviationLettersAreCheckedExactlyAgainstTheirPage) {
    ASSERT_EQ(zentrik::holeDeviations().size(), 28u);
    ASSERT_EQ(zentrik::shaftDeviations().size(), 28u);
    for (std::size_t i = 0; i < 28; ++i) {
        const std::string& hole = zentrik::holeDeviations()[i];
        const std::string& shaft = zentrik::shaftDeviations()[i];
        SCOPED_TRACE(hole);
        EXPECT_TRUE(zentrik::validDeviation(hole, zentrik::DMT_TOL_FIT_HOLE_ZONE, SymbolMessages::Show));
        EXPECT_TRUE(zentrik::validDeviation(shaft, zentrik::DMT_TOL_FIT_SHAFT_ZONE, SymbolMessages::Show));
        EXPECT_FALSE(zentrik::validDeviation(hole, zentrik::DMT_TOL_FIT_SHAFT_ZONE, SymbolMessages::Silent));
        EXPECT_FALSE(zentrik::validDeviation(shaft, zentrik::DMT_TOL_FIT_HOLE_ZONE, SymbolMessages::Silent));
    }
    EXPECT_TRUE(messages().empty());
    EXPECT_FALSE(zentrik::validDeviation("H", zentrik::DMT_TOL_FIT_HOLE_BASIS, SymbolMessages::Show));
    EXPECT_FALSE(zentrik::validDeviation("H", -1, SymbolMessages::Show));
    EXPECT_TRUE(messages().empty()) << "another page is refused without a message";
    EXPECT_FALSE(zentrik::validDeviation("I", zentrik::DMT_TOL_FIT_HOLE_ZONE, SymbolMessages::Show));
    EXPECT_FALSE(zentrik::validDeviation("i", zentrik::DMT_TOL_FIT_SHAFT_ZONE, SymbolMessages::Show));
    EXPECT_EQ(messages(), (Texts{kInvalidHole, kInvalidShaft}));
}

// The text must equal one of the twenty entries exactly: "01" (grade -1) and "0" to "18". So "00",
// "001" and "7 " are all refused.
TEST_F(FitSymbolsTest, GradesAreTheTwentyTextsOfTheList) {
    const struct {
        const char* text;
        bool valid;
        int grade;
    } cases[] = {{"01", true, -1}, {"0", true, 0}, {"1", true, 1}, {"9", true, 9}, {"10", true, 10}, {"18", true, 18},
                 {"19", false, 0}, {"00", false, 0}, {"001", false, 0}, {"-1", false, 0}, {"7 ", false, 0},
                 {"", false, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        nxhost::resetSession();
        std::int16_t grade = 99;
        EXPECT_EQ(zentrik::validGrade(c.text, grade, SymbolMessages::Show), c.valid);
        // Because 99 must survive every refusal, the output is written only on success.
        EXPECT_EQ(grade, c.valid ? c.grade : 99) << "a refused grade leaves the output alone";
        EXPECT_EQ(messages(), c.valid ? Texts{} : Texts{kInvalidGrade});
    }
    EXPECT_EQ(zentrik::validGradeTexts().size(), 20u);
}

// The symbol is split at the slash and each zone is trimmed and checked against its own page. A
// run of slashes counts as one separator, while a missing slash or a third part gives the shape
// message.
TEST_F(FitSymbolsTest, FitSymbolsAreAHoleZoneASlashAndAShaftZone) {
    const struct {
        const char* symbol;
        bool accepted;
        const char* hole;
        const char* shaft;
        const char* message;
    } cases[] = {
        {"H7/g6", true, "H7", "g6", nullptr},
        {"H7 / g6", true, "H7", "g6", nullptr},  // each zone is trimmed
        {"H7//g6", true, "H7", "g6", nullptr},   // a run of slashes is one separator
        {"H7/G6", false, "", "", kInvalidShaft},
        {"h7/G6", false, "", "", kInvalidHole},
        {"H7/g19", false, "", "", kInvalidGrade},
        {"H7g6", false, "", "", zentrik::kFitSymbolShapeMessage},
        {"H7/g6/x", false, "", "", zentrik::kFitSymbolShapeMessage},
        {"/", false, "", "", zentrik::kFitSymbolShapeMessage},
        {"", false, "", "", zentrik::kFitSymbolShapeMessage},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.symbol);
        nxhost::resetSession();
        std::string hole = "?";
        std::string shaft = "?";
        EXPECT_EQ(zentrik::parseFitSymbol(c.symbol, hole, shaft, SymbolMessages::Show), c.accepted);
        if (c.accepted) {
            EXPECT_EQ(hole, c.hole);
            EXPECT_EQ(shaft, c.shaft);
            EXPECT_TRUE(messages().empty());
        } else {
            // Exactly one message is expected, so checking stops at the first bad zone: "h7/G6"
            // reports only the hole.
            EXPECT_EQ(messages(), Texts{c.message});
        }
    }
    nxhost::resetSession();
    std::string hole;
    std::string shaft;
    // With Silent, a symbol without a slash is refused and no message is added.
    EXPECT_FALSE(zentrik::parseFitSymbol("H7", hole, shaft, SymbolMessages::Silent));
    EXPECT_TRUE(messages().empty());
}

// A prefix is "<R", the hole zone, "!", the shaft zone and ">". Only one prefix is removed, and
// only when it starts the line exactly with "<R", has exactly two parts, is closed, and both zones
// pass their checks once blanks are trimmed.
TEST_F(FitSymbolsTest, OnlyAValidFitPrefixIsTakenOffALine) {
    EXPECT_EQ(zentrik::fitPrefix("H7", "g6"), "<RH7!g6>");
    const struct {
        const char* line;
        const char* remains;
    } cases[] = {
        {"<RH7!g6>MAX", "MAX"},
        {"<RH7!g6>", ""},
        {"<RH8!f7><RH7!g6>MAX", "<RH7!g6>MAX"},  // one prefix at a time
        {"<R H7 ! g6 >MAX", "MAX"},
        {"<Rh7!G6>MAX", "<Rh7!G6>MAX"},          // zones that are not valid stay, silently
        {"<RH7!xyz>rest", "<RH7!xyz>rest"},      // a valid hole zone alone is no prefix
        {"<RH7!G6>rest", "<RH7!G6>rest"},
        {"<Rxyz!g6>rest", "<Rxyz!g6>rest"},      // nor is a valid shaft zone alone
        {"<Rg6!g6>rest", "<Rg6!g6>rest"},
        {"<RH7!g6!x>MAX", "<RH7!g6!x>MAX"},
        {"<RH7>MAX", "<RH7>MAX"},
        {"<RH7!g6", "<RH7!g6"},
        {"<rH7!g6>MAX", "<rH7!g6>MAX"},
        {" <RH7!g6>MAX", " <RH7!g6>MAX"},
        {"MAX", "MAX"},
        {"", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(zentrik::withoutFitPrefix(c.line), c.remains);
    }
    EXPECT_TRUE(messages().empty()) << "text the user did not type now is checked silently";
}

}  // namespace
