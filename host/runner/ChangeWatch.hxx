// What a press changed: the work part's objects created, changed and deleted (as `nxhost info`
// describes them, so each line carries the object's kind and a position or size, and an edit
// its old and new values), the files written or removed in the watched folders, and the undo
// marks set.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "PartObjects.hxx"

namespace nxhost::runner {

class ChangeWatch {
public:
    // Notes the work part and the files of the folders as they are before the press. Folders are
    // walked a few levels deep and up to a limit of entries, so a part in a large folder is safe.
    explicit ChangeWatch(std::vector<std::string> folders);

    // The changes since, a line each; eventsBefore is the session log's length before the press.
    std::vector<std::string> changes(std::size_t eventsBefore) const;

private:
    struct FileState {
        long long size;
        long long modified;  // nanoseconds
    };
    using FileStates = std::map<std::string, FileState>;
    static FileStates scan(const std::vector<std::string>& folders);

    std::vector<std::string> folders_;
    FileStates files_;
    std::string workPath_;
    PartObjects::Sections workSections_;
};

}  // namespace nxhost::runner
