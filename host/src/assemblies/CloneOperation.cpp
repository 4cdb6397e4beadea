#include "assemblies/CloneOperation.hxx"

#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <set>

#include "NXOpen/NXException.hxx"
#include "NXOpen/Session.hxx"
#include "assemblies/AssemblySection.hxx"
#include "assemblies/ComponentFileMap.hxx"
#include "core/FailMessages.hxx"
#include "core/FileNames.hxx"
#include "parts/PartFile.hxx"
#include "parts/PartLoading.hxx"

namespace nxhost {

namespace {
namespace fs = std::filesystem;

const FailMessageRegistrar cloneMessages({
    {UF_CLONE_err_no_operation, "No clone operation is open"},
    {UF_CLONE_err_operation_open, "A clone operation is open already"},
    {UF_CLONE_err_bad_directory, "The clone directory is not set or is not a folder"},
    {UF_CLONE_err_no_name_rule, "No name rule is set for the clone"},
    {UF_CLONE_err_nothing_to_clone, "The clone operation holds no part"},
    {UF_CLONE_err_parts_not_loaded, "Parts of the clone operation are not loaded; nothing was cloned"},
    {UF_CLONE_err_naming_failures, "Parts of the clone operation cannot be named; nothing was cloned"},
    {UF_CLONE_err_write_failed, "A cloned part could not be written; nothing was cloned"},
    {UF_CLONE_err_invalid_name, "The new name is not a valid part file name"},
    {UF_CLONE_err_name_too_long, "The new name is too long for a part file name"},
    {UF_CLONE_err_duplicate_name, "Another part of the clone gets the same new name"},
    {UF_CLONE_err_file_exists, "A file of the new name exists already"},
});

bool isFolder(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}


NXOpen::PartCollection& parts() { return *NXOpen::Session::GetSession()->Parts(); }

// The part files an assembly holds at every depth, the assembly first, each once.
void collect(NXOpen::BasePart& part, std::vector<std::string>& paths, std::set<std::string>& seen) {
    if (!seen.insert(part.FullPath().str()).second) return;
    paths.push_back(part.FullPath().str());
    AssemblySection& components = part.Contents().section<AssemblySection>();
    for (const ComponentDefinition& definition : components.definitions()) {
        if (NXOpen::BasePart* child = components.prototypeOf(definition))
            collect(*child, paths, seen);
        else if (seen.insert(definition.path).second)
            paths.push_back(definition.path);
    }
}
}  // namespace

int CloneOperation::addAssembly(const std::string& path, UF_PART_load_status_t& status) {
    std::set<const NXOpen::BasePart*> openBefore;
    for (const NXOpen::BasePart* open : parts().ToArray()) openBefore.insert(open);

    PartLoad load;
    NXOpen::BasePart* top = nullptr;
    int result = 0;
    try {
        top = &load.open(path);
    } catch (const NXOpen::NXException& e) {
        load.fail(normalPartPath(path), e.ErrorCode(), e.what());
        result = e.ErrorCode();
    }
    if (top) {
        std::vector<std::string> paths;
        std::set<std::string> seen;
        for (const Member& member : members_) seen.insert(member.path);
        collect(*top, paths, seen);
        for (const std::string& member : paths) {
            const NXOpen::BasePart* part = parts().FindObject(member);
            members_.push_back({member, part != nullptr && openBefore.count(part) == 0});
        }
    }

    std::vector<std::string> names;
    std::vector<int> codes;
    for (const NXOpen::PartLoadStatus::Unloaded& failure : load.failures()) {
        names.push_back(failure.fileName);
        codes.push_back(failure.status);
    }
    status.failed = names.empty() ? FALSE : TRUE;
    status.n_parts = static_cast<int>(names.size());
    status.file_names = state().allocations.textList(names);
    status.statuses = state().allocations.integerList(codes);
    return result;
}

int CloneOperation::setDirectory(const std::string& folder) {
    if (folder.empty() || !isFolder(folder)) return UF_CLONE_err_bad_directory;
    directory_ = normalPartPath(folder);
    return 0;
}

std::vector<CloneNamingFailure> CloneOperation::nameCopies(std::map<std::string, std::string>& copies) const {
    std::vector<CloneNamingFailure> failures;
    std::set<std::string> taken;
    for (const Member& member : members_) {
        const std::string fileName = clonedFileName(fs::path(member.path).filename().string(), *rule_);
        // Before the directory is set the names alone are checked.
        const std::string copy = directory_.empty() ? fileName : directory_ + "/" + fileName;
        int failure = cloneFileNameFailure(fileName);
        if (failure == 0 && !taken.insert(copy).second) failure = UF_CLONE_err_duplicate_name;
        if (failure == 0 && !directory_.empty() && nxhost::nameTaken(copy, false)) failure = UF_CLONE_err_file_exists;
        if (failure != 0) failures.push_back({failure, member.path, copy});
        copies[member.path] = copy;
    }
    return failures;
}

int CloneOperation::perform(std::vector<CloneNamingFailure>& failures) {
    failures.clear();
    if (members_.empty()) return UF_CLONE_err_nothing_to_clone;
    if (directory_.empty() || !isFolder(directory_)) return UF_CLONE_err_bad_directory;
    if (!rule_) return UF_CLONE_err_no_name_rule;
    const bool allLoaded = std::all_of(members_.begin(), members_.end(),
                                       [](const Member& member) { return parts().FindObject(member.path) != nullptr; });
    if (!allLoaded) return UF_CLONE_err_parts_not_loaded;

    std::map<std::string, std::string> copies;
    failures = nameCopies(copies);
    if (!failures.empty()) return UF_CLONE_err_naming_failures;

    std::vector<std::string> written;
    try {
        ComponentFileMapScope naming(copies);
        for (const Member& member : members_) {
            const std::string& copy = copies.at(member.path);
            writePartFile(*parts().FindObject(member.path), copy);
            written.push_back(copy);
        }
    } catch (const std::exception&) {
        // All or nothing: a clone that stops halfway would leave copies that name missing parts.
        for (const std::string& copy : written) std::remove(copy.c_str());
        return UF_CLONE_err_write_failed;
    }
    for (const Member& member : members_) recordEvent({EventKind::PartSaved, member.path, copies.at(member.path), 0});
    return 0;
}

void CloneOperation::closeLoadedParts() {
    for (const Member& member : members_) {
        if (!member.loadedHere) continue;
        NXOpen::BasePart* part = parts().FindObject(member.path);
        if (part && part != parts().Display() && part != parts().Work()) parts().Close(part);
    }
}

}  // namespace nxhost
