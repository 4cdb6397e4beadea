// Writes the sample assembly: make_assembly_sample [FOLDER]
// (examples/assembly of the source tree when no folder is given).
#include <iostream>

#include "AssemblySample.hxx"

int main(int argc, char** argv) {
    const std::string folder = argc > 1 ? argv[1] : zentrik::tools::assemblySampleFolder();
    try {
        zentrik::tools::writeAssemblySample(folder);
        for (const std::string& file : zentrik::tools::assemblySampleFiles()) std::cout << "wrote " << folder << "/" << file << "\n";
    } catch (const std::exception& e) {
        std::cerr << "make_assembly_sample: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
