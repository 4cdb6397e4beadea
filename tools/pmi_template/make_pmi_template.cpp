// Writes the PMI export template. The shipped copy is made with
//   build/dev/bin/make_pmi_template install/Data/MBD_PMIInformation.xlsx
#include <iostream>

#include "PmiTemplate.hxx"
#include "xlsx/Error.hxx"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: make_pmi_template OUTPUT.xlsx\n";
        return 64;
    }
    try {
        zentrik::tools::makePmiTemplate().writeFile(argv[1]);
    } catch (const xlsx::Error& e) {
        std::cerr << "make_pmi_template: " << e.what() << "\n";
        return 1;
    }
    std::cout << "wrote " << argv[1] << "\n";
    return 0;
}
