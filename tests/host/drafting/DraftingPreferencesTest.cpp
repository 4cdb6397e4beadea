// A dimension's drafting preferences through the procedural interface: read whole, changed in a
// few entries, written back whole; refused writes change nothing.
#include <cmath>
#include <cstring>
#include <limits>

#include "HostTest.hxx"
#include "NXOpen/Session.hxx"
#include "NXOpen/Annotations/Dimension.hxx"
#include "nxhost/Drafting.hxx"
#include "nxhost/Faults.hxx"
#include "uf/uf.h"
#include "uf/uf_drf.h"

namespace {

using namespace NXOpen;
using namespace NXOpen::Annotations;
using nxhost::testing::HostTest;

// Buffers for the object-preferences calls: 100 integer and 70 real entries and two 27-byte texts,
// each holding at most 26 characters plus the terminating zero; ask fills all of them from a
// dimension's tag, set writes all of them back, and each returns the UF status, 0 on success.
struct Preferences {
    int mpi[100];
    double mpr[70];
    char radius[27];
    char diameter[27];

    int ask(tag_t tag) { return UF_DRF_ask_object_preferences(tag, mpi, mpr, radius, diameter); }
    int set(tag_t tag) const { return UF_DRF_set_object_preferences(tag, mpi, mpr, radius, diameter); }
};

class DraftingPreferencesTest : public HostTest {
protected:
    // Each test gets a new millimetre part with one radius dimension whose origin is (1,2,3),
    // which the origin test reads back.
    void SetUp() override {
        HostTest::SetUp();
        part_ = Session::GetSession()->Parts()->NewDisplay(scratch_.file("drawing.prt"), BasePart::UnitsMillimeters);
        dimension_ = &nxhost::createDimension(*part_, {UF_dim_radius_subtype, 25, {1, 2, 3}});
        // The drafting calls run inside the UF_initialize of the plug-in's entry.
        ASSERT_EQ(UF_initialize(), 0);
    }
    // Ends the UF session SetUp opened; a test that terminates the session itself must initialize
    // it again before returning so this call stays balanced.
    void TearDown() override {
        EXPECT_EQ(UF_terminate(), 0);
        HostTest::TearDown();
    }
    // The dimension's tag, the handle every UF_DRF call here takes.
    tag_t tag() const { return dimension_->Tag(); }
    Part& part() { return *part_; }
    Dimension& dimension() { return *dimension_; }

private:
    nxhost::testing::ScratchDir scratch_;
    Part* part_ = nullptr;
    Dimension* dimension_ = nullptr;
};

TEST_F(DraftingPreferencesTest, ANewDimensionHasTheHostsInitialPreferences) {
    Preferences p{};
    ASSERT_EQ(p.ask(tag()), 0);
    EXPECT_EQ(p.mpi[4], 2);   // tolerance decimals
    EXPECT_EQ(p.mpi[6], 1);   // no tolerance
    EXPECT_EQ(p.mpi[17], 1);  // the host's own radius symbol
    EXPECT_EQ(p.mpi[18], 1);
    // mpr[24] is the upper tolerance and mpr[32] and mpr[36] the dimension and tolerance text
    // sizes, as the refusal cases name them.
    EXPECT_EQ(p.mpr[24], 0.0);
    EXPECT_EQ(p.mpr[25], 0.0);
    EXPECT_EQ(p.mpr[32], 3.5);
    EXPECT_EQ(p.mpr[36], 2.5);
    EXPECT_STREQ(p.radius, "R");
    EXPECT_STREQ(p.diameter, "DIA");
}

TEST_F(DraftingPreferencesTest, ArraysRoundTripWhole) {
    Preferences written{};
    // Starts from what the host holds, so every entry not changed below is written back as it was.
    ASSERT_EQ(written.ask(tag()), 0);
    // An equal plus-minus tolerance of 0.02 with half-size tolerance text, as a preset writes it.
    written.mpi[4] = 2;
    // With equal tolerances this setting reads back through the Dimension as
    // ToleranceTypeBilateralOneLine.
    written.mpi[6] = 4;
    written.mpr[24] = 0.02;
    written.mpr[25] = 0.02;
    // Half the dimension text size: with the initial 3.5 this is 1.75.
    written.mpr[36] = written.mpr[32] * 0.5;
    // Kind 3 is accepted for both symbols; the refusal cases show 4 refused for the radius and 0
    // for the diameter.
    written.mpi[17] = 3;
    written.mpi[18] = 3;
    written.mpr[40] = 0;  // a symbol size the user's configuration left out
    written.mpr[41] = 0.8;
    written.mpr[42] = 0.1;
    written.mpr[48] = 2.5;
    // Entries at both ends and in the middle of each array get distinct values, so any entry
    // landing in another place would show in the comparison.
    for (int i : {0, 1, 50, 99}) written.mpi[i] = 1000 + i;
    // Gives 0, -0.125, -7.5 and -8.625 for entries 0, 1, 60 and 69, all finite and so accepted.
    for (int i : {0, 1, 60, 69}) written.mpr[i] = -0.125 * i;
    std::strcpy(written.radius, "SR");
    std::strcpy(written.diameter, "12345678901234567890123456");  // 26 bytes: the longest that fits
    ASSERT_EQ(written.set(tag()), 0);

    Preferences read{};
    ASSERT_EQ(read.ask(tag()), 0);
    // The integers are compared in one memcmp; the reals one by one, so a mismatch names its
    // entry.
    EXPECT_EQ(std::memcmp(read.mpi, written.mpi, sizeof read.mpi), 0);
    for (int i = 0; i < 70; ++i) EXPECT_EQ(read.mpr[i], written.mpr[i]) << "mpr[" << i << "]";
    EXPECT_STREQ(read.radius, "SR");
    EXPECT_STREQ(read.diameter, written.diameter);
    // The write reaches the Dimension's own tolerance type and marks the part modified.
    EXPECT_EQ(dimension().GetToleranceType(), ToleranceTypeBilateralOneLine);
    EXPECT_TRUE(part().IsModified());
}

TEST_F(DraftingPreferencesTest, RefusedWritesChangeNothing) {
    Preferences before{};
    // The state every refused write must leave in place.
    ASSERT_EQ(before.ask(tag()), 0);
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Each case breaks one entry so the whole write is refused with the given status: tolerance
    // decimals 7 and -1, tolerance type entries 0, 13 and 14, a zero text size, a negative, NaN or
    // infinite real, and a text filling all 27 bytes with no terminating zero.
    const struct {
        const char* what;
        void (*change)(Preferences&);
        int code;
    } cases[] = {
        {"tolerance decimals 7", [](Preferences& p) { p.mpi[4] = 7; }, UF_DRF_err_invalid_preference},
        {"tolerance decimals -1", [](Preferences& p) { p.mpi[4] = -1; }, UF_DRF_err_invalid_preference},
        {"tolerance type entry 0", [](Preferences& p) { p.mpi[6] = 0; }, UF_DRF_err_invalid_preference},
        {"tolerance type entry 14 (type 13)", [](Preferences& p) { p.mpi[6] = 14; }, UF_DRF_err_invalid_preference},
        {"tolerance type entry 13", [](Preferences& p) { p.mpi[6] = 13; }, UF_DRF_err_invalid_preference},
        {"radius symbol kind 4", [](Preferences& p) { p.mpi[17] = 4; }, UF_DRF_err_invalid_preference},
        {"diameter symbol kind 0", [](Preferences& p) { p.mpi[18] = 0; }, UF_DRF_err_invalid_preference},
        {"dimension text size 0", [](Preferences& p) { p.mpr[32] = 0; }, UF_DRF_err_invalid_preference},
        {"tolerance text size -1", [](Preferences& p) { p.mpr[36] = -1; }, UF_DRF_err_invalid_preference},
        {"upper tolerance NaN", [](Preferences& p) { p.mpr[24] = std::numeric_limits<double>::quiet_NaN(); },
         UF_DRF_err_invalid_preference},
        {"an unnamed entry infinite", [](Preferences& p) { p.mpr[3] = std::numeric_limits<double>::infinity(); },
         UF_DRF_err_invalid_preference},
        {"radius text of 27 bytes", [](Preferences& p) { std::memset(p.radius, 'x', sizeof p.radius); },
         UF_DRF_err_text_too_long},
        {"diameter text without its zero", [](Preferences& p) { std::memset(p.diameter, 'y', sizeof p.diameter); },
         UF_DRF_err_text_too_long},
    };
    (void)nan;
    for (const auto& refused : cases) {
        SCOPED_TRACE(refused.what);
        // Copies before so each case starts from the host's state, not from the last case's.
        Preferences changed = before;
        // Paired with the invalid change so the test shows the write is all or nothing: mpi[4]
        // must still equal before after the refusal.
        changed.mpi[4] = 5;  // a valid change that must not land either
        refused.change(changed);
        EXPECT_EQ(changed.set(tag()), refused.code);
        Preferences now{};
        ASSERT_EQ(now.ask(tag()), 0);
        EXPECT_EQ(now.mpi[4], before.mpi[4]);
        EXPECT_EQ(std::memcmp(now.mpi, before.mpi, sizeof now.mpi), 0);
        EXPECT_STREQ(now.radius, before.radius);
    }
}

// The part's tag exists but is not a drafting object, giving not_drafting_object, while NULL_TAG
// gives bad_tag.
TEST_F(DraftingPreferencesTest, CallsOnObjectsThatAreNotDimensionsFail) {
    Preferences p{};
    EXPECT_EQ(UF_DRF_ask_object_preferences(part().Tag(), p.mpi, p.mpr, p.radius, p.diameter), UF_DRF_err_not_drafting_object);
    EXPECT_EQ(UF_DRF_ask_object_preferences(NULL_TAG, p.mpi, p.mpr, p.radius, p.diameter), UF_err_bad_tag);
    // Null buffers are reported by argument position: mpi is argument 2, diameter argument 5.
    EXPECT_EQ(UF_DRF_ask_object_preferences(tag(), nullptr, p.mpr, p.radius, p.diameter), UF_err_bad_parameter_number_2);
    EXPECT_EQ(UF_DRF_ask_object_preferences(tag(), p.mpi, p.mpr, p.radius, nullptr), UF_err_bad_parameter_number_5);
    double origin[3] = {0, 0, 0};
    EXPECT_EQ(UF_DRF_ask_origin(part().Tag(), origin), UF_DRF_err_not_drafting_object);
    EXPECT_EQ(UF_DRF_set_dim_appended_text_space_factor(part().Tag(), 1.0), UF_DRF_err_not_drafting_object);

    // The tag is kept before Close; afterwards it names nothing, so both ask and set report
    // bad_tag.
    const tag_t dead = tag();
    Session::GetSession()->Parts()->Close(&part());
    EXPECT_EQ(UF_DRF_ask_object_preferences(dead, p.mpi, p.mpr, p.radius, p.diameter), UF_err_bad_tag);
    EXPECT_EQ(UF_DRF_set_origin(dead, origin), UF_err_bad_tag);
}

TEST_F(DraftingPreferencesTest, SpaceFactorMustBePositive) {
    // Positive factors, down to 0.0001, are accepted and read back exactly.
    for (double factor : {0.0001, 0.5, 3.0}) {
        EXPECT_EQ(UF_DRF_set_dim_appended_text_space_factor(tag(), factor), 0);
        EXPECT_EQ(nxhost::appendedTextSpaceFactor(dimension()), factor);
    }
    // Zero, negatives and infinity are refused with invalid_value.
    for (double refused : {0.0, -0.5, std::numeric_limits<double>::infinity()})
        EXPECT_EQ(UF_DRF_set_dim_appended_text_space_factor(tag(), refused), UF_DRF_err_invalid_value) << refused;
    // The refused calls leave the last accepted factor, 3.0, in place.
    EXPECT_EQ(nxhost::appendedTextSpaceFactor(dimension()), 3.0);
}

TEST_F(DraftingPreferencesTest, OriginIsAskedAndSetBack) {
    double origin[3] = {};
    ASSERT_EQ(UF_DRF_ask_origin(tag(), origin), 0);
    // The origin given to createDimension in SetUp comes back.
    EXPECT_EQ(std::vector<double>(origin, origin + 3), (std::vector<double>{1, 2, 3}));
    const double moved[3] = {-4, 5.5, 0};
    ASSERT_EQ(UF_DRF_set_origin(tag(), moved), 0);
    ASSERT_EQ(UF_DRF_ask_origin(tag(), origin), 0);
    EXPECT_EQ(std::vector<double>(origin, origin + 3), (std::vector<double>{-4, 5.5, 0}));
    const double bad[3] = {std::numeric_limits<double>::quiet_NaN(), 0, 0};
    // A NaN coordinate is refused.
    EXPECT_EQ(UF_DRF_set_origin(tag(), bad), UF_DRF_err_invalid_value);
}

TEST_F(DraftingPreferencesTest, CallsOutsideUfInitializeAreRefused) {
    // Ends the session SetUp opened; each call then reports not_initialized until UF_initialize
    // runs again, which also keeps TearDown's UF_terminate balanced.
    ASSERT_EQ(UF_terminate(), 0);
    Preferences p{};
    EXPECT_EQ(p.ask(tag()), UF_err_program_not_initialized);
    double origin[3] = {};
    EXPECT_EQ(UF_DRF_ask_origin(tag(), origin), UF_err_program_not_initialized);
    EXPECT_EQ(UF_DRF_set_dim_appended_text_space_factor(tag(), 1.0), UF_err_program_not_initialized);
    ASSERT_EQ(UF_initialize(), 0);
    EXPECT_EQ(p.ask(tag()), 0);
}

TEST_F(DraftingPreferencesTest, InjectedStatusIsReturnedAndNothingChanges) {
    Preferences p{};
    ASSERT_EQ(p.ask(tag()), 0);
    p.mpi[4] = 4;
    // Arms an error status for the set call; the next set returns that status and writes nothing.
    nxhost::injectFault("UF_DRF_set_object_preferences", nxhost::FaultKind::ErrorStatus, UF_err_operation_failed);
    EXPECT_EQ(p.set(tag()), UF_err_operation_failed);
    Preferences now{};
    ASSERT_EQ(now.ask(tag()), 0);
    // mpi[4] keeps its initial 2 rather than the 4 the failed set carried.
    EXPECT_EQ(now.mpi[4], 2);
    EXPECT_EQ(p.set(tag()), 0) << "a fault is taken once";
}

}  // namespace
