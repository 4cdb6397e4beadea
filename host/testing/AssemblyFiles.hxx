// Test assemblies written as part files into a scratch folder.
#pragma once

#include <string>
#include <vector>

namespace nxhost::testing {

// A component part of a test assembly: its file, relative to the folder the assembly is written
// into, and its own components.
struct TestComponent {
    std::string file;
    std::vector<TestComponent> components;
};

// Writes the metric part file topFile into folder with one component per entry (named by its
// part's leaf, reference set "Entire Part", its part's own layers, placed 100 mm apart along X),
// and every component part with its own components; a file named twice is written once. Leaves no
// part open and the display and work parts as they were. Returns the top file's full path.
std::string writeTestAssembly(const std::string& folder, const std::string& topFile,
                              const std::vector<TestComponent>& components);

}  // namespace nxhost::testing
