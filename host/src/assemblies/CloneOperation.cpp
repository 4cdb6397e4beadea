/*
 * Builds up and carries out a clone. addAssembly loads parts and records their paths as members,
 * setDirectory checks and keeps the folder, and perform writes one copy per member, named under
 * the rule, into that folder. perform checks its conditions in a fixed order and returns the first
 * one that fails; it writes every copy or, when a write throws, removes the ones already written.
 * Test faults armed as "CALL:report" add a failure record without failing the call.
 * closeLoadedParts closes afterwards only the parts addAssembly itself opened.
 */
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
#include "nxhost/Faults.hxx"
#include "parts/PartFile.hxx"
#include "parts/PartLoading.hxx"

namespace nxhost {

namespace {
namespace fs = std::filesystem;

// Registers the message text for each UF_CLONE code during static initialisation.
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

// Why the copies cannot go into the folder; empty when they can. The caller that only hears that
// the clone failed finds the reason in the host's error lines.
std::string whyNoFolder(std::string folder) {
    while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
    // Trailing slashes are trimmed first, but "/" stays "/" and "out//" becomes "out".
    if (folder.empty()) return "no folder is named for the copies";
    struct stat info {};
    // stat follows links, so a link to a folder counts as a folder.
    if (::stat(folder.c_str(), &info) == 0)
        return S_ISDIR(info.st_mode) ? std::string() : "the folder for the copies " + folder + " is a file, not a folder";
    // A name that differs only in letter case is sought only when the path is missing, to give a
    // more specific message.
    const std::string other = nxhost::entryInOtherCase(folder, true);
    if (other.empty()) return "the folder for the copies " + folder + " does not exist";
    return "the folder for the copies " + folder + " does not exist; " + other +
           " differs from it only in letter case, and the copies' paths would not name their files";
}


NXOpen::PartCollection& parts() { return *NXOpen::Session::GetSession()->Parts(); }

// The part files an assembly holds at every depth, the assembly first, each once.
void collect(NXOpen::BasePart& part, std::vector<std::string>& paths, std::set<std::string>& seen) {
    // Keyed by full path, which also ends cycles; a component that is not loaded is recorded by
    // its stored path and not descended into.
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
    // The snapshot of parts open beforehand makes loadedHere true only for parts this call opened,
    // so closeLoadedParts leaves the others open.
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
        // Seeding seen with the current members makes a second addAssembly skip parts already
        // taken in, such as a shared subassembly.
        for (const Member& member : members_) seen.insert(member.path);
        collect(*top, paths, seen);
        for (const std::string& member : paths) {
            const NXOpen::BasePart* part = parts().FindObject(member);
            // A path that is not open finds no part and is marked as not loaded here.
            members_.push_back({member, part != nullptr && openBefore.count(part) == 0});
        }
    }

    std::vector<std::string> names;
    std::vector<int> codes;
    for (const NXOpen::PartLoadStatus::Unloaded& failure : load.failures()) {
        names.push_back(failure.fileName);
        codes.push_back(failure.status);
    }
    // A test-armed report adds a record to the status but does not change the returned code.
    if (const auto reported = reportedFailure("UF_CLONE_add_assembly", {})) {
        names.push_back(reported->input);
        codes.push_back(reported->status);
    }
    status.failed = names.empty() ? FALSE : TRUE;
    status.n_parts = static_cast<int>(names.size());
    status.file_names = state().allocations.textList(names);
    status.statuses = state().allocations.integerList(codes);
    return result;
}

int CloneOperation::setDirectory(const std::string& folder) {
    if (const std::string why = whyNoFolder(folder); !why.empty()) throw NXOpen::NXException(UF_CLONE_err_bad_directory, why);
    directory_ = normalPartPath(folder);
    return 0;
}

// E.g. member "/w/bolt.prt" with rule append "_new" and no base gives "bolt_new.prt", and with
// folder "/out" the copy "/out/bolt_new.prt". Each member gets an entry in copies even when it
// fails, and at most one failure.
std::vector<CloneNamingFailure> CloneOperation::nameCopies(std::map<std::string, std::string>& copies) const {
    std::vector<CloneNamingFailure> failures;
    std::set<std::string> taken;
    for (const Member& member : members_) {
        const std::string fileName = clonedFileName(fs::path(member.path).filename().string(), *rule_);
        // Before the directory is set the names alone are checked.
        const std::string copy = directory_.empty() ? fileName : directory_ + "/" + fileName;
        int failure = cloneFileNameFailure(fileName);
        // Of two members that map to the same copy, the first keeps it and the second fails; a
        // name that is already invalid reserves nothing.
        if (failure == 0 && !taken.insert(copy).second) failure = UF_CLONE_err_duplicate_name;
        // Existing files are checked only once there is a folder.
        if (failure == 0 && !directory_.empty() && nxhost::nameTaken(copy, false)) failure = UF_CLONE_err_file_exists;
        if (failure != 0) failures.push_back({failure, member.path, copy});
        copies[member.path] = copy;
    }
    return failures;
}

int CloneOperation::perform(std::vector<CloneNamingFailure>& failures) {
    failures.clear();
    // Checks run in this order, so with no members and no folder the caller hears only
    // UF_CLONE_err_nothing_to_clone.
    if (members_.empty()) return UF_CLONE_err_nothing_to_clone;
    if (directory_.empty()) return UF_CLONE_err_bad_directory;
    // The folder was one when it was set; it may have gone since.
    if (const std::string why = whyNoFolder(directory_); !why.empty()) throw NXOpen::NXException(UF_CLONE_err_bad_directory, why);
    if (!rule_) return UF_CLONE_err_no_name_rule;
    const bool allLoaded = std::all_of(members_.begin(), members_.end(),
                                       [](const Member& member) { return parts().FindObject(member.path) != nullptr; });
    if (!allLoaded) return UF_CLONE_err_parts_not_loaded;

    std::map<std::string, std::string> copies;
    failures = nameCopies(copies);
    if (!failures.empty()) return UF_CLONE_err_naming_failures;
    // A part the clone reports as failed is left out: its copy is not written.
    const auto reported = reportedFailure("UF_CLONE_perform_clone", copies);
    // Only the last member can be left out, since reportedFailure always names members_.back().
    auto leftOut = [&](const Member& member) { return reported && reported->input == member.path; };

    std::vector<std::string> written;
    try {
        // copies is held as the component file map only while the copies are written; the scope
        // ends before events are recorded or the exception is rethrown.
        ComponentFileMapScope naming(copies);
        for (const Member& member : members_) {
            if (leftOut(member)) continue;
            const std::string& copy = copies.at(member.path);
            writePartFile(*parts().FindObject(member.path), copy);
            written.push_back(copy);
        }
    } catch (const std::exception& error) {
        // All or nothing: a clone that stops halfway would leave copies that name missing parts.
        for (const std::string& copy : written) std::remove(copy.c_str());
        throw NXOpen::NXException(UF_CLONE_err_write_failed, std::string("a copy could not be written, so none was kept: ") + error.what());
    }
    // Save events are recorded only after every write has succeeded.
    for (const Member& member : members_)
        if (!leftOut(member)) recordEvent({EventKind::PartSaved, member.path, copies.at(member.path), 0});
    if (reported) failures.push_back(*reported);
    return 0;
}

std::optional<CloneNamingFailure> CloneOperation::reportedFailure(const std::string& call,
                                                                  const std::map<std::string, std::string>& copies) const {
    // takeFault returns 0 when no fault of that name is armed.
    const int status = takeFault((call + ":report").c_str());
    if (status == 0 || members_.empty()) return std::nullopt;
    const std::string& last = members_.back().path;
    const auto copy = copies.find(last);
    return CloneNamingFailure{status, last, copy == copies.end() ? std::string() : copy->second};
}

// Parts that were open before, or are no longer open, are skipped; the display and work parts stay
// open.
void CloneOperation::closeLoadedParts() {
    for (const Member& member : members_) {
        if (!member.loadedHere) continue;
        NXOpen::BasePart* part = parts().FindObject(member.path);
        if (part && part != parts().Display() && part != parts().Work()) parts().Close(part);
    }
}

}  // namespace nxhost
