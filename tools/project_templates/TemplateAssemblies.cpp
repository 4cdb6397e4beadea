#include "TemplateAssemblies.hxx"

#include <set>

#include "NXOpen/Part.hxx"
#include "NXOpen/PartCollection.hxx"
#include "NXOpen/Session.hxx"
#include "NXOpen/Assemblies/ComponentAssembly.hxx"
#include "nxhost/ModelFactory.hxx"

namespace zentrik::tools {

namespace {

struct Box {
    NXOpen::Point3d corner;
    double length;
    double width;
    double height;
};

struct TemplateComponent {
    const char* name;
    const char* file;
};

// One part file of the templates: its bodies and its components (files written before it).
struct TemplatePart {
    const char* file;
    std::vector<Box> bodies;
    std::vector<TemplateComponent> components;
};

// The mould lies on the parting plane z = 0: the A plate and the cavity insert above it, the B
// plate and the core insert below; the inserts sit in the middle of the 300 x 250 plates.
const std::vector<TemplatePart>& templateParts() {
    static const std::vector<TemplatePart> parts = {
        {"a_plate_zentrik.prt", {{{-150.0, -125.0, 0.0}, 300.0, 250.0, 60.0}}, {}},
        {"b_plate_zentrik.prt", {{{-150.0, -125.0, -60.0}, 300.0, 250.0, 60.0}}, {}},
        {"moldbase_zentrik.prt", {}, {{"A_PLATE", "a_plate_zentrik.prt"}, {"B_PLATE", "b_plate_zentrik.prt"}}},
        {"cavity_zentrik.prt", {{{-80.0, -60.0, 0.0}, 160.0, 120.0, 40.0}}, {}},
        {"core_zentrik.prt", {{{-80.0, -60.0, -40.0}, 160.0, 120.0, 40.0}}, {}},
        {"zentrikAss.prt",
         {},
         {{"MOLDBASE", "moldbase_zentrik.prt"}, {"CAVITY", "cavity_zentrik.prt"}, {"CORE", "core_zentrik.prt"}}},
        {"piecePart.prt", {}, {}},
        {"master_part_dwg.prt", {}, {}},
    };
    return parts;
}

constexpr const char* kReferenceSet = "Entire Part";

// Closes the parts opened while it lives and puts the display and work parts back.
class SessionPartsScope {
public:
    SessionPartsScope()
        : parts_(*NXOpen::Session::GetSession()->Parts()), display_(parts_.Display()), work_(parts_.Work()) {
        for (NXOpen::BasePart* part : parts_.ToArray()) before_.insert(part);
    }
    ~SessionPartsScope() {
        for (NXOpen::BasePart* part : parts_.ToArray())
            if (before_.count(part) == 0) parts_.Close(part);
        parts_.SetDisplay(display_);
        parts_.SetWork(work_);
    }
    SessionPartsScope(const SessionPartsScope&) = delete;
    SessionPartsScope& operator=(const SessionPartsScope&) = delete;

private:
    NXOpen::PartCollection& parts_;
    NXOpen::Part* display_;
    NXOpen::Part* work_;
    std::set<NXOpen::BasePart*> before_;
};

void writeTemplatePart(const std::string& folder, const TemplatePart& templatePart) {
    NXOpen::PartCollection* parts = NXOpen::Session::GetSession()->Parts();
    NXOpen::Part* part = parts->NewDisplay(folder + "/" + templatePart.file, NXOpen::BasePart::UnitsMillimeters);
    for (const Box& box : templatePart.bodies) nxhost::createBlock(*part, box.corner, box.length, box.width, box.height);
    for (const TemplateComponent& component : templatePart.components) {
        NXOpen::PartLoadStatus* status = nullptr;
        part->ComponentAssembly()->AddComponent(folder + "/" + component.file, kReferenceSet, component.name,
                                                NXOpen::Point3d(0.0, 0.0, 0.0), NXOpen::Matrix3x3(),
                                                NXOpen::Assemblies::ComponentAssembly::kOriginalLayer, &status, false);
        delete status;
    }
    part->Save();
}

}  // namespace

std::vector<std::string> templateAssemblyFiles() {
    std::vector<std::string> files;
    for (const TemplatePart& part : templateParts()) files.emplace_back(part.file);
    return files;
}

void writeTemplateAssemblies(const std::string& folder) {
    SessionPartsScope restore;
    for (const TemplatePart& part : templateParts()) writeTemplatePart(folder, part);
}

}  // namespace zentrik::tools
