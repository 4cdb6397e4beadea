// The host's failure texts fit their buffer and say when a code is unknown; lists of codes the
// host hands out are counted until they are freed.
#include <cstring>

#include "HostTest.hxx"
#include "core/FailMessages.hxx"
#include "core/HostState.hxx"
#include "uf/uf.h"
#include "uf/uf_clone.h"
#include "uf/uf_part.h"

namespace {

using nxhost::testing::HostTest;

TEST_F(HostTest, FailMessagesFitTheirBufferAndSayWhenACodeIsUnknown) {
    char message[UF_FAIL_MESSAGE_BUFSIZE];
    const std::pair<int, const char*> known[] = {
        {0, "No error"},
        {UF_PART_err_file_not_found, "File not found"},
        {UF_PART_err_bad_file, "The file is not a part file"},
        {UF_CLONE_err_file_exists, "A file of the new name exists already"},
        {UF_CLONE_err_duplicate_name, "Another part of the clone gets the same new name"},
    };
    for (const auto& [code, text] : known) {
        EXPECT_EQ(UF_get_fail_message(code, message), 0) << code;
        EXPECT_STREQ(message, text);
    }
    EXPECT_EQ(UF_get_fail_message(-77, message), 1);
    EXPECT_STREQ(message, "Unknown failure code -77");

    // 50 three-byte characters (150 bytes) are cut to the 44 whole ones that fit 132 bytes.
    std::string longText;
    for (int i = 0; i < 50; ++i) longText += "项";
    nxhost::registerFailMessage(987654, longText);
    std::memset(message, 'x', sizeof message);
    EXPECT_EQ(UF_get_fail_message(987654, message), 0);
    EXPECT_EQ(std::string(message), longText.substr(0, 132));
    nxhost::registerFailMessage(987655, "a" + longText);
    EXPECT_EQ(UF_get_fail_message(987655, message), 0);
    EXPECT_EQ(std::string(message), "a" + longText.substr(0, 129)) << "no character is split";
}

TEST_F(HostTest, AListOfCodesIsOneBlockUntilItIsFreed) {
    int* codes = nxhost::state().allocations.integerList({UF_PART_err_file_not_found, 7});
    EXPECT_EQ(nxhost::state().allocations.integerList({}), nullptr) << "nothing is handed out for an empty list";
    EXPECT_EQ(nxhost::outstandingAllocations(), 1u);
    EXPECT_EQ(codes[1], 7);
    UF_free(codes);
    EXPECT_EQ(nxhost::outstandingAllocations(), 0u);
}

}  // namespace
