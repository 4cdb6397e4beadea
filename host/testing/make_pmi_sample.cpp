// Writes the sample part with PMI: make_pmi_sample [FILE.prt]
// (examples/pmi/pmi_sample.prt of the source tree when no file is given).
#include <iostream>

#include "PmiSample.hxx"

int main(int argc, char** argv) {
    const std::string path = argc > 1 ? argv[1] : nxhost::testing::pmiSamplePath();
    try {
        nxhost::testing::writePmiSamplePart(path);
    } catch (const std::exception& e) {
        std::cerr << "make_pmi_sample: " << e.what() << "\n";
        return 1;
    }
    std::cout << "wrote " << path << "\n";
    return 0;
}
