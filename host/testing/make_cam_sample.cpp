// Writes the sample part with a manufacturing setup: make_cam_sample [FILE.prt]
// (examples/cam/mould_cam.prt of the source tree when no file is given).
#include <iostream>

#include "CamSample.hxx"

int main(int argc, char** argv) {
    const std::string path = argc > 1 ? argv[1] : nxhost::testing::camSamplePath();
    try {
        nxhost::testing::writeCamSamplePart(path);
    } catch (const std::exception& e) {
        std::cerr << "make_cam_sample: " << e.what() << "\n";
        return 1;
    }
    std::cout << "wrote " << path << "\n";
    return 0;
}
