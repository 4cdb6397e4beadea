// The platform's folder search: entries by name with letter case ignored (as NTFS lists them),
// "." and ".." included, patterns matched without regard to letter case, folders told apart.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "TempInstall.hxx"
#include "platform/win_find_file.h"

namespace {

using Entries = std::vector<std::pair<std::string, bool>>;  // name, is a folder

// Collects every entry that FindFirstFileA and then FindNextFileA return, in the order they come,
// each paired with whether its folder attribute bit is set. A pattern that matches nothing or a
// folder that does not exist gives an empty list instead of a failure, and FindClose is called
// only when a handle was opened.
Entries search(const std::string& pattern) {
    Entries found;
    WIN32_FIND_DATAA data{};
    HANDLE handle = FindFirstFileA(pattern.c_str(), &data);
    if (handle == INVALID_HANDLE_VALUE) return found;
    do {
        found.emplace_back(data.cFileName, (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0);
    } while (FindNextFileA(handle, &data));
    EXPECT_EQ(FindClose(handle), 1);
    return found;
}

TEST(FindFile, EntriesComeInNameOrderAndPatternsIgnoreLetterCase) {
    nxhost::testing::ScratchDir scratch;
    for (const char* file : {"b.prt", "A.PRT", "c.Prt", "notes.txt", "prt"}) nxhost::testing::writeFile(scratch.file(file), "x");
    std::filesystem::create_directories(scratch.file("Beta"));
    std::filesystem::create_directories(scratch.file("alpha.prt"));

    // The dot entries lead and the rest sort with letter case ignored, so "alpha.prt" falls
    // between "A.PRT" and "b.prt". A byte-wise order would put every capitalised name, "A.PRT" and
    // "Beta", ahead of all lowercase ones.
    const Entries all = search(scratch.path() + "/*");
    const Entries expectedAll = {{".", true},          {"..", true},      {"A.PRT", false}, {"alpha.prt", true},
                                 {"b.prt", false},     {"Beta", true},    {"c.Prt", false}, {"notes.txt", false},
                                 {"prt", false}};
    EXPECT_EQ(all, expectedAll);

    const Entries parts = search(scratch.path() + "/*.prt");
    const Entries expectedParts = {{"A.PRT", false}, {"alpha.prt", true}, {"b.prt", false}, {"c.Prt", false}};
    EXPECT_EQ(parts, expectedParts);

    // "?" stands for exactly one character, so A.PRT, b.prt and c.Prt match while alpha.prt does
    // not, which gives 3.
    EXPECT_EQ(search(scratch.path() + "/?.prt").size(), 3u);
    EXPECT_TRUE(search(scratch.path() + "/*.dwg").empty());
    EXPECT_TRUE(search(scratch.file("no_such_folder") + "/*").empty());
}

TEST(FindFile, ALongNameComesWhole) {
    nxhost::testing::ScratchDir scratch;
    // The 250-character name must come back from cFileName whole, not cut short.
    const std::string longName(250, 'n');
    nxhost::testing::writeFile(scratch.file(longName), "x");
    const Entries found = search(scratch.path() + "/n*");
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].first, longName);
}

}  // namespace
