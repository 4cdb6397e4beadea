// Writes the sample drawing part: make_drafting_sample [FILE.prt]
// (examples/drafting/dimensions.prt of the source tree when no file is given).
#include <iostream>

#include "DraftingParts.hxx"

int main(int argc, char** argv) {
    const std::string path = argc > 1 ? argv[1] : nxhost::testing::draftingSamplePath();
    try {
        nxhost::testing::writeDraftingSamplePart(path);
    } catch (const std::exception& e) {
        std::cerr << "make_drafting_sample: " << e.what() << "\n";
        return 1;
    }
    std::cout << "wrote " << path << "\n";
    return 0;
}
