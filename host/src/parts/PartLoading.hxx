// Loading a part with everything it pulls in. Areas whose contents need other parts (an assembly
// needs its components' parts) register a hook that runs when a load reaches a part.
#pragma once

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "NXOpen/PartLoadStatus.hxx"
#include "NXOpen/Part.hxx"

namespace nxhost {

// An absolute, normalised path, so one file is one part of the session whatever way it was named.
std::string normalPartPath(const std::string& path);

// One load of a part: the parts it reaches and those that failed.
class PartLoad {
public:
    // The part of that file, read when it is not open yet; then every hook runs for it once per
    // load. Throws NXOpen::NXException (code UF_PART_err_*) when the file cannot be read.
    NXOpen::BasePart& open(const std::string& path);
    // Records a part that could not be loaded (once per file), with the message saying why.
    void fail(const std::string& path, int status, const std::string& reason = "");

    const std::vector<NXOpen::PartLoadStatus::Unloaded>& failures() const { return failures_; }
    // A new status for the caller of a load call (who deletes it).
    NXOpen::PartLoadStatus* makeStatus() const { return new NXOpen::PartLoadStatus(failures_); }

private:
    std::set<const NXOpen::BasePart*> reached_;
    std::vector<NXOpen::PartLoadStatus::Unloaded> failures_;
};

using PartLoadedHook = std::function<void(NXOpen::BasePart&, PartLoad&)>;
void registerPartLoadedHook(PartLoadedHook hook);

struct PartLoadedHookRegistrar {
    explicit PartLoadedHookRegistrar(PartLoadedHook hook) { registerPartLoadedHook(std::move(hook)); }
};

}  // namespace nxhost
