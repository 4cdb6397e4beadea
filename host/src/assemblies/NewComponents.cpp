// New part files and new components made from them.
#include "NXOpen/Assemblies/Component.hxx"
#include "NXOpen/Assemblies/ComponentAssembly.hxx"
#include "NXOpen/Assemblies/CreateNewComponentBuilder.hxx"
#include "NXOpen/FileNew.hxx"
#include "NXOpen/NXException.hxx"
#include "NXOpen/PartCollection.hxx"
#include "NXOpen/Session.hxx"
#include "assemblies/AssemblySection.hxx"
#include "core/FileNames.hxx"
#include "core/HostState.hxx"
#include "geometry/kernel/Frames.hxx"
#include "geometry/model/ModelSection.hxx"
#include "nxhost/Faults.hxx"
#include "parts/PartFile.hxx"
#include "parts/PartLoading.hxx"
#include "uf/uf.h"

namespace NXOpen {

namespace {
constexpr int kNewPartError = 1110;
}  // namespace

// Each call allocates a new FileNew; a CreateNewComponentBuilder that is given one destroys it.
FileNew* PartCollection::FileNew() {
    nxhost::faultPoint("PartCollection::FileNew");
    return new NXOpen::FileNew();
}

Assemblies::AssemblyManager* Part::AssemblyManager() { return &Contents().section<nxhost::AssemblySection>().manager(); }

// The checks run in this order: template, units, file name, then existing file. No file is written
// until all of them pass, and only the blank template or kPlainMetricTemplate is accepted.
NXObject* FileNew::Commit() {
    nxhost::faultPoint("FileNew::Commit");
    if (!useBlankTemplate_ && templateFileName_ != kPlainMetricTemplate)
        throw NXException(kNewPartError, "The template " + templateFileName_ + " does not exist");
    if (units_ != BasePart::UnitsMillimeters && units_ != BasePart::UnitsInches)
        throw NXException(UF_err_bad_parameter_number_1, "Units " + std::to_string(units_) + " are not units of this host");
    if (newFileName_.empty()) throw NXException(kNewPartError, "A new part needs a file name");
    // The name is normalised first, so the existing-file checks compare the same spelling the part
    // is stored under.
    const std::string path = nxhost::normalPartPath(newFileName_);
    // A new part never replaces a file: the file may be a part someone else uses.
    if (nxhost::nameTaken(path, true) || Session::GetSession()->Parts()->FindObject(path))
        throw NXException(kNewPartError, "The file " + path + " exists already");
    auto part = std::make_unique<Part>(path, static_cast<BasePart::Units>(units_));
    // The file is written before the part joins the session; if writing throws, the unique_ptr
    // frees the part and the session is left unchanged.
    nxhost::writePartFile(*part, path);
    Part* made = part.get();
    nxhost::state().parts.push_back(std::move(part));
    // A new part is recorded as a PartSaved event with its path.
    nxhost::recordEvent({nxhost::EventKind::PartSaved, "", path, 0});
    if (makeDisplayedPart_) Session::GetSession()->Parts()->SetDisplay(made);
    return made;
}

namespace Assemblies {

CreateNewComponentBuilder* AssemblyManager::CreateNewComponentBuilder() {
    nxhost::faultPoint("AssemblyManager::CreateNewComponentBuilder");
    return new Assemblies::CreateNewComponentBuilder(part_);
}

// The builder owns the FileNew it was last given.
CreateNewComponentBuilder::~CreateNewComponentBuilder() {
    if (fileNew_ != nullptr) fileNew_->Destroy();
}

// The range test relies on the enum order: every value from Model to Other is accepted.
void CreateNewComponentBuilder::SetReferenceSet(ComponentReferenceSetType type) {
    if (type < ComponentReferenceSetTypeModel || type > ComponentReferenceSetTypeOther)
        throw NXException(UF_err_bad_parameter_number_1, "Reference set option " + std::to_string(static_cast<int>(type)) +
                                                             " is not one of this host");
    referenceSet_ = type;
}

void CreateNewComponentBuilder::SetLayerOption(ComponentLayerOptionType option) {
    if (option < ComponentLayerOptionTypeOriginal || option > ComponentLayerOptionTypeAsSpecified)
        throw NXException(UF_err_bad_parameter_number_1, "Layer option " + std::to_string(static_cast<int>(option)) +
                                                             " is not one of this host");
    layerOption_ = option;
}

void CreateNewComponentBuilder::SetComponentOrigin(ComponentOriginType origin) {
    if (origin != ComponentOriginTypeWcs && origin != ComponentOriginTypeAbsolute)
        throw NXException(UF_err_bad_parameter_number_1, "Origin option " + std::to_string(static_cast<int>(origin)) +
                                                             " is not one of this host");
    origin_ = origin;
}

void CreateNewComponentBuilder::SetNewFile(FileNew* fileNew) {
    // Giving a different FileNew, or null, destroys the one held; giving the same one again keeps
    // it.
    if (fileNew_ != nullptr && fileNew_ != fileNew) fileNew_->Destroy();
    fileNew_ = fileNew;
}

// The name, reference set and layer are all checked before the FileNew is committed, so a bad
// setting writes no file.
NXObject* CreateNewComponentBuilder::Commit() {
    nxhost::faultPoint("CreateNewComponentBuilder::Commit");
    if (fileNew_ == nullptr) throw NXException(kNewPartError, "A new component needs its file settings");
    if (name_.empty()) throw NXException(kNewPartError, "A new component needs a name");
    // Reference sets: Model (and any other value but the two below) gives "MODEL",
    // entire-part-only gives "Entire Part", and Other takes the builder's own name, which must not
    // be empty.
    std::string referenceSet = "MODEL";
    if (referenceSet_ == ComponentReferenceSetTypeEntirePartOnly) referenceSet = "Entire Part";
    if (referenceSet_ == ComponentReferenceSetTypeOther) {
        if (referenceSetName_.empty()) throw NXException(kNewPartError, "The reference set option \"other\" needs a name");
        referenceSet = referenceSetName_;
    }
    // Layers: Original gives kOriginalLayer, Work gives kWorkLayer, and As-specified takes
    // layerNumber_, which must lie in 1..kLastLayer.
    int layer = ComponentAssembly::kOriginalLayer;
    if (layerOption_ == ComponentLayerOptionTypeWork) layer = ComponentAssembly::kWorkLayer;
    if (layerOption_ == ComponentLayerOptionTypeAsSpecified) {
        if (layerNumber_ < 1 || layerNumber_ > ComponentAssembly::kLastLayer)
            throw NXException(kNewPartError, "A component cannot lie on the layer " + std::to_string(layerNumber_));
        layer = layerNumber_;
    }
    Point3d origin;
    Matrix3x3 orientation;
    // Only a Part has a WCS here; any other BasePart, like the absolute option, keeps the default
    // origin and orientation.
    if (origin_ == ComponentOriginTypeWcs) {
        if (auto* part = dynamic_cast<Part*>(&part_)) {
            const nxhost::ModelSection& model = nxhost::modelOf(*part);
            const gp_Ax3 wcs = model.frameOf(model.wcs());
            origin = nxhost::toPoint3d(wcs.Location());
            orientation = nxhost::toMatrix(nxhost::rowsOf(wcs));
        }
    }
    // The new part is added by its path as a child of the root; with a null loadStatus no load
    // status is built.
    auto* made = static_cast<BasePart*>(fileNew_->Commit());
    return part_.ComponentAssembly()->AddComponent(made->FullPath(), referenceSet, name_, origin, orientation, layer, nullptr,
                                                   false);
}

}  // namespace Assemblies
}  // namespace NXOpen
