/*
 * Builds paths under the install folder by asking the host to translate kInstallDirVariable and
 * joining each piece with kPathSeparator.
 */
#include "common/InstallPaths.hpp"

#include "uf/uf.h"

namespace zentrik {

namespace {
NXOpen::NXString installSubfolder(const char* subfolder) {
    char* installDir = nullptr;
    UF_translate_variable(kInstallDirVariable, &installDir);
    std::string folder = installDir ? installDir : "";
    folder += kPathSeparator;
    folder += subfolder;
    return NXOpen::NXString(folder, NXOpen::NXString::ModeLocale);
}
}  // namespace

NXOpen::NXString getConfigurationsDir() { return installSubfolder("configurations"); }
NXOpen::NXString getDataDir() { return installSubfolder("Data"); }

bool joinPath(const char* folder, const char* fileName, std::string& output) {
    if (folder == nullptr || fileName == nullptr) return false;
    // Example: folder "a" and fileName "b.csv" give "a/b.csv"; a folder that already ends in '/'
    // gets a second one.
    output = std::string(folder) + kPathSeparator + fileName;
    return true;
}

}  // namespace zentrik
