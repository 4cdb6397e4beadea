/*
 * Writes a tree of test part files, each child before its parent, so every assembly part can add
 * components whose files already exist on disk. writeTestAssembly first makes a SessionParts
 * guard. writePart then recurses depth-first over the TestComponent tree, sharing one set of
 * written paths so that a file named twice is built only once. When the guard is destroyed, it
 * closes every part the writing opened and restores the display and work parts.
 */
#include "AssemblyFiles.hxx"

#include <filesystem>
#include <memory>
#include <set>

#include "NXOpen/Assemblies/ComponentAssembly.hxx"
#include "NXOpen/Session.hxx"

namespace nxhost::testing {

namespace {
namespace fs = std::filesystem;

// Closes the parts opened while it lives and puts the display and work parts back.
class SessionParts {
public:
    // Records the session's open parts on entry; the destructor closes only parts that are not in
    // before_.
    SessionParts() : parts_(*NXOpen::Session::GetSession()->Parts()), display_(parts_.Display()), work_(parts_.Work()) {
        for (NXOpen::BasePart* part : parts_.ToArray()) before_.insert(part);
    }
    ~SessionParts() {
        for (NXOpen::BasePart* part : parts_.ToArray())
            if (before_.count(part) == 0) parts_.Close(part);
        // display_ is held as a BasePart but SetDisplay takes a Part, so a display part that is
        // not a Part is passed as null by this cast.
        parts_.SetDisplay(dynamic_cast<NXOpen::Part*>(display_));
        parts_.SetWork(work_);
    }
    SessionParts(const SessionParts&) = delete;
    SessionParts& operator=(const SessionParts&) = delete;

private:
    NXOpen::PartCollection& parts_;
    NXOpen::BasePart* display_;
    NXOpen::Part* work_;
    std::set<NXOpen::BasePart*> before_;
};

void writePart(const fs::path& folder, const std::string& file, const std::vector<TestComponent>& components,
               std::set<std::string>& written) {
    const fs::path path = folder / file;
    // The set holds the joined path string, so a second mention of the same file returns here
    // before any recursion or writing.
    if (!written.insert(path.string()).second) return;
    // Children are written first, so their files exist when AddComponent below names them.
    for (const TestComponent& component : components) writePart(folder, component.file, component.components, written);

    fs::create_directories(path.parent_path());
    NXOpen::Part* part = NXOpen::Session::GetSession()->Parts()->NewDisplay(path.string(), NXOpen::BasePart::UnitsMillimeters);
    // Components are spaced along X in entry order: the first at 0, the second at 100, the third
    // at 200.
    double x = 0.0;
    for (const TestComponent& component : components) {
        NXOpen::PartLoadStatus* status = nullptr;
        part->ComponentAssembly()->AddComponent((folder / component.file).string(), "Entire Part",
                                                fs::path(component.file).stem().string(), NXOpen::Point3d(x, 0.0, 0.0),
                                                NXOpen::Matrix3x3(), -1, &status, false);
        // The load status comes back through an out-pointer and is deleted at once without being
        // read.
        delete status;
        x += 100.0;
    }
    part->Save();
}
}  // namespace

std::string writeTestAssembly(const std::string& folder, const std::string& topFile,
                              const std::vector<TestComponent>& components) {
    SessionParts restore;
    std::set<std::string> written;
    writePart(folder, topFile, components, written);
    // The lookup runs while restore still lives, because the guard's destructor closes the newly
    // written top part.
    return NXOpen::Session::GetSession()->Parts()->FindObject((fs::path(folder) / topFile).string())->FullPath().str();
}

}  // namespace nxhost::testing
