// Writes the template assemblies of the project wizard. The shipped copies are made with
//   build/dev/bin/make_project_templates install/configurations/parts/ProductTemplate
#include <filesystem>
#include <iostream>

#include "TemplateAssemblies.hxx"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: make_project_templates FOLDER\n";
        return 64;
    }
    try {
        std::filesystem::create_directories(argv[1]);
        zentrik::tools::writeTemplateAssemblies(argv[1]);
    } catch (const std::exception& e) {
        std::cerr << "make_project_templates: " << e.what() << "\n";
        return 1;
    }
    for (const std::string& file : zentrik::tools::templateAssemblyFiles()) std::cout << "wrote " << argv[1] << "/" << file << "\n";
    return 0;
}
