#include "AssemblySample.hxx"

#include <algorithm>
#include <filesystem>
#include <functional>

#include "NXOpen/Assemblies/ComponentAssembly.hxx"
#include "NXOpen/Body.hxx"
#include "NXOpen/Part.hxx"
#include "NXOpen/PartCollection.hxx"
#include "NXOpen/Session.hxx"
#include "nxhost/Materials.hxx"
#include "nxhost/ModelFactory.hxx"

#ifndef ZENTRIK_ASSEMBLY_SAMPLE_DIR
#define ZENTRIK_ASSEMBLY_SAMPLE_DIR "examples/assembly"
#endif

namespace zentrik::tools {

namespace {
namespace fs = std::filesystem;
using NXOpen::Point3d;

// A quarter turn about Z: X becomes Y.
const NXOpen::Matrix3x3 kQuarterTurn{0, 1, 0, -1, 0, 0, 0, 0, 1};

void addComponent(NXOpen::Part& part, const fs::path& file, const char* name, const Point3d& at,
                  const NXOpen::Matrix3x3& orientation = NXOpen::Matrix3x3()) {
    NXOpen::PartLoadStatus* status = nullptr;
    part.ComponentAssembly()->AddComponent(file.string(), "Entire Part", name, at, orientation, -1, &status, false);
    delete status;
}

struct SampleFile {
    const char* name;
    std::function<void(NXOpen::Part&, const fs::path& folder)> fill;
};

const std::vector<SampleFile>& sampleFiles() {
    static const std::vector<SampleFile> files = {
        {"bolt.prt",
         [](NXOpen::Part& part, const fs::path&) {
             nxhost::createCylinder(part, Point3d(0, 0, 0), NXOpen::Vector3d(0, 0, 1), 8, 30)->SetName("Bolt");
         }},
        {"housing.prt",
         [](NXOpen::Part& part, const fs::path& folder) {
             NXOpen::Body* housing = nxhost::createBlock(part, Point3d(0, 0, 0), 100, 50, 20);
             housing->SetName("Housing");
             nxhost::assignMaterial(*housing, "Steel", 7850);
             addComponent(part, folder / "bolt.prt", "bolt", Point3d(10, 10, 20));
         }},
        {"parts/cover.prt",
         [](NXOpen::Part& part, const fs::path&) {
             NXOpen::Body* cover = nxhost::createBlock(part, Point3d(0, 0, 0), 60, 40, 5);
             cover->SetName("Cover");
             nxhost::assignMaterial(*cover, "Aluminium", 2700);
         }},
        {"product.prt",
         [](NXOpen::Part& part, const fs::path& folder) {
             nxhost::createBlock(part, Point3d(300, 0, 0), 40, 30, 10)->SetName("Insert");
             addComponent(part, folder / "housing.prt", "housing", Point3d(0, 0, 0));
             addComponent(part, folder / "parts/cover.prt", "cover", Point3d(200, 0, 0), kQuarterTurn);
         }},
    };
    return files;
}

// Closes the parts opened while it lives and puts the display and work parts back.
class SessionParts {
public:
    SessionParts() : parts_(*NXOpen::Session::GetSession()->Parts()), display_(parts_.Display()), work_(parts_.Work()) {
        before_ = parts_.ToArray();
    }
    ~SessionParts() {
        for (NXOpen::BasePart* part : parts_.ToArray())
            if (std::find(before_.begin(), before_.end(), part) == before_.end()) parts_.Close(part);
        parts_.SetDisplay(display_);
        parts_.SetWork(work_);
    }
    SessionParts(const SessionParts&) = delete;
    SessionParts& operator=(const SessionParts&) = delete;

private:
    NXOpen::PartCollection& parts_;
    NXOpen::Part* display_;
    NXOpen::Part* work_;
    std::vector<NXOpen::BasePart*> before_;
};
}  // namespace

std::vector<std::string> assemblySampleFiles() {
    std::vector<std::string> names;
    for (const SampleFile& file : sampleFiles()) names.emplace_back(file.name);
    return names;
}

void writeAssemblySample(const std::string& folder) {
    const SessionParts restore;
    const fs::path root = fs::absolute(folder);
    for (const SampleFile& file : sampleFiles()) {
        const fs::path path = root / file.name;
        fs::create_directories(path.parent_path());
        fs::remove(path);
        NXOpen::Part* part = NXOpen::Session::GetSession()->Parts()->NewDisplay(path.string(), NXOpen::BasePart::UnitsMillimeters);
        file.fill(*part, root);
        part->Save();
    }
}

std::string assemblySampleFolder() { return ZENTRIK_ASSEMBLY_SAMPLE_DIR; }

}  // namespace zentrik::tools
