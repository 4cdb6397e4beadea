/*
 * Checks how the host counts the memory it hands out through the CAM template-type query, and how
 * that memory goes back. Each askTypes call adds one block for the array and one for each text to
 * nxhost::outstandingAllocations. The tests free the list whole, piece by piece or only in part.
 * The parameterized suite makes wrong frees, each of which must leave exactly one host error and a
 * known count behind. resetSession releases whatever is still outstanding.
 */
#include <functional>

#include "CamTestSupport.hxx"
#include "uf/uf_cam.h"
#include "uf/uf_ui_ont.h"

namespace {

using camtest::CamTest;

// The count and array that UF_CAM_opt_ask_types fills in; the caller must give back the array and
// every text in it.
struct TypeList {
    int count = 0;
    char** types = nullptr;
};

// EXPECT_EQ is used because gtest's ASSERT macros only work in void functions; a failing status is
// reported, but the list still reaches the caller.
TypeList askTypes() {
    TypeList list;
    EXPECT_EQ(UF_CAM_opt_ask_types(&list.count, &list.types), 0);
    return list;
}

// Host errors recorded among the session's events so far; the parameterized test expects exactly
// one per wrong free.
std::size_t hostErrorCount() { return nxhost::eventsOf(nxhost::EventKind::HostError).size(); }

TEST_F(CamTest, TemplateTypesComeAsAListOfTextsFreedInOneCall) {
    openSamplePart();
    enterManufacturing();
    TypeList list = askTypes();
    ASSERT_EQ(list.count, 6);
    std::vector<std::string> names(list.types, list.types + list.count);
    EXPECT_EQ(names, nxhost::defaultCamTemplateTypes());
    // 6 texts plus the array itself give 7 blocks.
    EXPECT_EQ(nxhost::outstandingAllocations(), 7u) << "the list and each of its texts";

    // One call takes back the texts and the array: 7 blocks down to 0.
    UF_free_string_array(list.count, list.types);
    EXPECT_EQ(nxhost::outstandingAllocations(), 0u);
}

TEST_F(CamTest, AListCanGoBackPieceByPiece) {
    openSamplePart();
    enterManufacturing();
    TypeList list = askTypes();
    // Order does not matter: freeing texts 0 and 5 leaves 7 - 2 = 5 blocks.
    UF_free(list.types[0]);
    UF_free(list.types[5]);
    EXPECT_EQ(nxhost::outstandingAllocations(), 5u);
    for (int i = 1; i < 5; ++i) UF_free(list.types[i]);
    UF_free(list.types);
    EXPECT_EQ(nxhost::outstandingAllocations(), 0u);
    // Both free calls also accept null input.
    UF_free(nullptr);
    UF_free_string_array(0, nullptr);
}

TEST_F(CamTest, FreeingOnlyTheListLeavesItsTextsOutstanding) {
    openSamplePart();
    enterManufacturing();
    TypeList list = askTypes();
    std::vector<char*> texts(list.types, list.types + list.count);
    UF_free(list.types);
    // Only the array went back, so 7 - 1 = 6 texts stay counted until the loop below frees them.
    EXPECT_EQ(nxhost::outstandingAllocations(), 6u) << "a fixture would report these after the test";
    for (char* text : texts) UF_free(text);
}

// One misuse of the host allocator: a label that also names the test, the calls that misuse it,
// and the count expected afterwards.
struct WrongFree {
    const char* what;
    std::function<void()> free;
    std::size_t outstandingAfter;
};

void PrintTo(const WrongFree& wrong, std::ostream* out) { *out << wrong.what; }

class WrongFrees : public CamTest, public ::testing::WithParamInterface<WrongFree> {};

// allowHostErrors lets the expected error through; the PROGRAM selection gives the NodeListAsTexts
// case a one-node list to hand out.
TEST_P(WrongFrees, AreRecordedAsHostErrorsAndNeverCrash) {
    allowHostErrors();
    openSamplePart();
    enterManufacturing();
    nxhost::selectInNavigator({"PROGRAM"});
    GetParam().free();
    EXPECT_EQ(hostErrorCount(), 1u) << transcript();
    EXPECT_EQ(nxhost::outstandingAllocations(), GetParam().outstandingAfter);
    nxhost::resetSession();  // releases what is left, so the fixture's check holds
}

INSTANTIATE_TEST_SUITE_P(
    HostAllocations, WrongFrees,
    ::testing::Values(
        WrongFree{"ListFreedTwice",
                  [] {
                      TypeList list = askTypes();
                      UF_free_string_array(list.count, list.types);
                      // The first call already took all 7 blocks, so the repeat is the error and 0
                      // stay.
                      UF_free_string_array(list.count, list.types);
                  },
                  0u},
        WrongFree{"TextFreedTwice",
                  [] {
                      TypeList list = askTypes();
                      char* first = list.types[0];
                      UF_free(first);
                      // The first free leaves 6; the repeat is recorded and changes nothing.
                      UF_free(first);
                  },
                  6u},
        WrongFree{"WrongCount",
                  [] {
                      TypeList list = askTypes();
                      // The short count is the error, and all 7 blocks of the list still come
                      // back.
                      UF_free_string_array(list.count - 1, list.types);
                  },
                  0u},
        WrongFree{"ListWithAFreedText",
                  [] {
                      TypeList list = askTypes();
                      UF_free(list.types[2]);
                      UF_free_string_array(list.count, list.types);
                  },
                  0u},
        WrongFree{"ListWithAFreedTextWhoseMemoryWasHandedOutAgain",
                  [] {
                      // Old list 7, freeing text 2 leaves 6, the new list adds 7 for 13; freeing
                      // the old list then takes its remaining 6, so the new list's 7 stay.
                      TypeList old = askTypes();
                      UF_free(old.types[2]);
                      askTypes();  // may well get the freed text's memory
                      UF_free_string_array(old.count, old.types);
                  },
                  7u},
        WrongFree{"NodeListAsTexts",
                  [] {
                      int count = 0;
                      tag_t* nodes = nullptr;
                      UF_UI_ONT_ask_selected_nodes(&count, &nodes);
                      // The one-node list is a single block; misreading it as texts is refused,
                      // and that block stays outstanding.
                      UF_free_string_array(count, reinterpret_cast<char**>(nodes));
                  },
                  1u},
        WrongFree{"ForeignMemory",
                  [] {
                      // This storage never came from the host, so freeing it is an error and the
                      // count stays 0.
                      static char foreign[4];
                      UF_free(foreign);
                  },
                  0u},
        WrongFree{"NullListOfTexts", [] { UF_free_string_array(3, nullptr); }, 0u}),
    [](const ::testing::TestParamInfo<WrongFree>& param) { return std::string(param.param.what); });

TEST_F(CamTest, BlocksNeverGivenBackAreReleasedWithTheSession) {
    openSamplePart();
    enterManufacturing();
    // The list is dropped unfreed; its 7 blocks remain until the session reset.
    askTypes();
    EXPECT_EQ(nxhost::outstandingAllocations(), 7u);
    nxhost::resetSession();
    EXPECT_EQ(nxhost::outstandingAllocations(), 0u);
}

}  // namespace
