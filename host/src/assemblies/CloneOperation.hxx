// The clone operation the UF_CLONE calls build up and perform: the parts taken in, the folder
// and the name rule for their copies.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "assemblies/CloneNaming.hxx"
#include "core/HostState.hxx"
#include "uf/uf_clone.h"
#include "uf/uf_part.h"

namespace nxhost {

struct CloneNamingFailure {
    int status;
    std::string input;
    std::string output;
};

class CloneOperation {
public:
    // Loads the assembly with its components and takes it and every part below it in. Fills the
    // load status (host allocations) with the parts that could not be loaded; returns the failure
    // code of the assembly itself when it cannot be loaded.
    int addAssembly(const std::string& path, UF_PART_load_status_t& status);
    // Throws the host's exception (UF_CLONE_err_bad_directory) saying why a path is no folder for
    // the copies: missing, a file, or a folder's name in another letter case.
    int setDirectory(const std::string& folder);
    void setNameRule(CloneNameRule rule) { rule_ = std::move(rule); }
    bool hasNameRule() const { return rule_.has_value(); }
    // The copies' paths by original path, and the parts that cannot be named so.
    std::vector<CloneNamingFailure> nameCopies(std::map<std::string, std::string>& copies) const;
    // Writes every copy, or none; returns 0 or a UF_CLONE_err_* code (naming failures in failures).
    // A folder gone since it was set, or a copy that cannot be written, throws the host's exception
    // saying why.
    int perform(std::vector<CloneNamingFailure>& failures);
    // Closes the parts the operation loaded, unless one became the display or work part.
    void closeLoadedParts();
    // A failure the call reports for the operation's last part although the call itself succeeds,
    // when a test armed the fault "CALL:report" (its code is the failure's status); none otherwise.
    // It lets a test check that a command honours what the failure records say, not only the
    // status the call returns.
    std::optional<CloneNamingFailure> reportedFailure(const std::string& call,
                                                      const std::map<std::string, std::string>& copies) const;

private:
    struct Member {
        std::string path;
        bool loadedHere;
    };

    std::vector<Member> members_;
    std::string directory_;
    std::optional<CloneNameRule> rule_;
};

// The session's clone operation, while one is open.
struct CloneSession {
    std::optional<CloneOperation> operation;
};

}  // namespace nxhost
