// Writes the shipped standard-part library and standard features: make_standard_parts [INSTALL]
// (install/ of the source tree when no folder is given).
#include <filesystem>
#include <iostream>

#include "StandardParts.hxx"

int main(int argc, char** argv) {
    const std::string install = argc > 1 ? argv[1] : zentrik::tools::shippedInstallFolder();
    try {
        for (const std::string& file : zentrik::tools::standardPartFiles()) {
            std::filesystem::create_directories(std::filesystem::path(install + "/" + file).parent_path());
            zentrik::tools::writeStandardPartFile(install, file);
            std::cout << "wrote " << install << "/" << file << "\n";
        }
    } catch (const std::exception& e) {
        std::cerr << "make_standard_parts: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
