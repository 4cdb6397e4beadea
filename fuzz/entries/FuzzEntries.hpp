// The readers a user's file reaches, each fed raw bytes the way the host or a plug-in meets that
// file. The fuzz targets and the replay of the regression corpus call the same entries, so every
// input the fuzzer ever found goes through the same code in the normal test run.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace fuzzing {

// What the reader made of the input: accepted, or refused with the message the user would see.
struct Outcome {
    bool accepted = false;
    std::string message;
};

using Entry = Outcome (*)(std::string_view bytes);

struct Target {
    const char* name;  // also the folder of its corpora
    Entry entry;
};

const std::vector<Target>& targets();
// Null when no target has that name.
const Target* findTarget(std::string_view name);

Outcome feedPartFile(std::string_view bytes);
Outcome feedBodyText(std::string_view bytes);
Outcome feedLayout(std::string_view bytes);
Outcome feedUserScript(std::string_view bytes);
Outcome feedXlsxPackage(std::string_view bytes);
Outcome feedConfigStore(std::string_view bytes);
Outcome feedListFiles(std::string_view bytes);
Outcome feedFitTables(std::string_view bytes);
Outcome feedPreferenceXml(std::string_view bytes);

}  // namespace fuzzing
