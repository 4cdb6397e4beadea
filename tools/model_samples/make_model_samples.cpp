// Writes the modelling sample parts: make_model_samples [FOLDER]
// (examples/modelling of the source tree when no folder is given).
#include <iostream>

#include "ModelSamples.hxx"

int main(int argc, char** argv) {
    const std::string folder = argc > 1 ? argv[1] : zentrik::tools::modelSamplesFolder();
    try {
        for (const std::string& file : zentrik::tools::modelSampleFiles()) {
            zentrik::tools::writeModelSample(folder, file);
            std::cout << "wrote " << folder << "/" << file << "\n";
        }
    } catch (const std::exception& e) {
        std::cerr << "make_model_samples: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
