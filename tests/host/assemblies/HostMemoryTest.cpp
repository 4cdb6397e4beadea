// Memory the host hands to plug-ins comes back exactly once; the host's failure texts fit their
// buffer.
#include <cstring>

#include "HostTest.hxx"
#include "core/FailMessages.hxx"
#include "core/HostState.hxx"
#include "nxhost/HostAllocations.hxx"
#include "nxhost/HostSession.hxx"
#include "uf/uf.h"
#include "uf/uf_clone.h"

namespace {

using nxhost::EventKind;
using nxhost::testing::HostTest;

// Counts the HostError events recorded so far in the session. Tests compare running totals, so
// each expected count includes the errors before it.
std::size_t hostErrors() { return nxhost::eventsOf(EventKind::HostError).size(); }

// integers and texts each hand out one counted block, and an empty list gives nullptr with nothing
// counted. Passing a null pointer to either free call causes no host error.
TEST_F(HostTest, EveryBlockHandedOutIsCountedUntilItIsFreed) {
    nxhost::HostAllocations& memory = nxhost::state().allocations;
    int* codes = memory.integers({1, 2, 3});
    char** names = memory.texts({"a", "项目"});
    EXPECT_EQ(memory.integers({}), nullptr) << "nothing is handed out for an empty list";
    EXPECT_EQ(nxhost::outstandingAllocations(), 2);
    EXPECT_STREQ(names[1], "项目");
    EXPECT_EQ(codes[2], 3);
    UF_free(codes);
    EXPECT_EQ(nxhost::outstandingAllocations(), 1);
    UF_free_string_array(2, names);
    EXPECT_EQ(nxhost::outstandingAllocations(), 0);
    UF_free(nullptr);
    UF_free_string_array(0, nullptr);
    EXPECT_EQ(hostErrors(), 0u);
}

TEST_F(HostTest, FreeingTwiceOrTheWrongWayIsAHostError) {
    // This test causes HostErrors on purpose, so the fixture is told to accept them.
    allowHostErrors();
    nxhost::HostAllocations& memory = nxhost::state().allocations;
    int local = 0;

    int* codes = memory.integers({1});
    UF_free(codes);
    UF_free(codes);
    EXPECT_EQ(hostErrors(), 1u) << "a second free";
    UF_free(&local);
    EXPECT_EQ(hostErrors(), 2u) << "memory the host did not hand out";
    UF_free(memory.texts({"a"}));
    EXPECT_EQ(hostErrors(), 3u) << "a list of texts through UF_free";
    UF_free_string_array(1, reinterpret_cast<char**>(memory.integers({1})));
    EXPECT_EQ(hostErrors(), 4u) << "a block through UF_free_string_array";
    UF_free_string_array(3, memory.texts({"a", "b"}));
    EXPECT_EQ(hostErrors(), 5u) << "a count that is not the list's";
    EXPECT_EQ(nxhost::outstandingAllocations(), 0) << "each block is still released once";
}

// Ending the session releases any block that was never freed.
TEST_F(HostTest, BlocksLeftAtTheEndOfASessionAreReleasedWithIt) {
    nxhost::state().allocations.texts({"left over"});
    EXPECT_EQ(nxhost::outstandingAllocations(), 1);
    nxhost::resetSession();
    EXPECT_EQ(nxhost::outstandingAllocations(), 0);
}

TEST_F(HostTest, FailMessagesFitTheirBufferAndSayWhenACodeIsUnknown) {
    char message[UF_FAIL_MESSAGE_BUFSIZE];
    EXPECT_EQ(UF_get_fail_message(UF_CLONE_err_file_exists, message), 0);
    EXPECT_STREQ(message, "A file of the new name exists already");
    EXPECT_EQ(UF_get_fail_message(0, message), 0);
    EXPECT_STREQ(message, "No error");
    EXPECT_EQ(UF_get_fail_message(-77, message), 1);
    EXPECT_STREQ(message, "Unknown failure code -77");

    // 50 three-byte characters (150 bytes) are cut to the 44 whole ones that fit 132 bytes.
    std::string longText;
    for (int i = 0; i < 50; ++i) longText += "项";
    nxhost::registerFailMessage(987654, longText);
    std::memset(message, 'x', sizeof message);
    EXPECT_EQ(UF_get_fail_message(987654, message), 0);
    // 44 three-byte characters make 132 bytes. The buffer was filled with 'x' first, so strlen
    // only stops at 132 if a terminator was written.
    EXPECT_EQ(std::strlen(message), 132u);
    EXPECT_EQ(std::string(message), longText.substr(0, 132));
    nxhost::registerFailMessage(987655, "a" + longText);
    EXPECT_EQ(UF_get_fail_message(987655, message), 0);
    // With a leading one-byte "a", 44 characters would take 133 bytes, so only 43 fit: 1 + 129 =
    // 130 bytes.
    EXPECT_EQ(std::string(message), "a" + longText.substr(0, 129)) << "no character is split";
}

}  // namespace
