#include "parts/StoredPaths.hxx"

#include <filesystem>

#include "NXOpen/BasePart.hxx"
#include "parts/PartFile.hxx"
#include "parts/PartLoading.hxx"

namespace nxhost {

namespace fs = std::filesystem;

std::string storedPathOf(const std::string& file, const std::string& writtenPath) {
    const std::string relative = fs::path(file).lexically_relative(fs::path(writtenPath).parent_path()).string();
    return relative.empty() ? file : relative;
}

std::string pathFromStored(const std::string& stored, const std::string& ownerPath) {
    const fs::path named(stored);
    return normalPartPath(named.is_absolute() ? stored : (fs::path(ownerPath).parent_path() / named).string());
}

std::string writtenPathOf(const NXOpen::BasePart& part) {
    const std::string& saving = savingPartFilePath();
    return saving.empty() ? part.FullPath().str() : saving;
}

}  // namespace nxhost
