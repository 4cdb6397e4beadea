/*
 * ComponentAssembly is the assembly of one part, reached through that part's AssemblySection. It
 * builds its root component only once the part holds at least one component definition, and keeps
 * it from then on. AddComponent opens the part to add and refuses any part that already holds the
 * owner. It then appends a new definition to the owner's section, marks the owner modified and
 * returns the root's child for the new id.
 */
#include "NXOpen/Assemblies/ComponentAssembly.hxx"

#include <set>

#include "NXOpen/Assemblies/Component.hxx"
#include "NXOpen/BasePart.hxx"
#include "NXOpen/NXException.hxx"
#include "assemblies/AssemblySection.hxx"
#include "nxhost/Faults.hxx"
#include "parts/PartLoading.hxx"
#include "uf/uf.h"

namespace NXOpen {

Assemblies::ComponentAssembly* BasePart::ComponentAssembly() {
    return &Contents().section<nxhost::AssemblySection>().assembly();
}

namespace Assemblies {

namespace {
constexpr int kAssemblyError = 1081;

nxhost::AssemblySection& componentsOf(BasePart& part) { return part.Contents().section<nxhost::AssemblySection>(); }

// Whether part holds wanted at any depth, through its loaded components.
bool holds(BasePart& part, const BasePart& wanted, std::set<const BasePart*>& seen) {
    // seen keeps a part reached by two paths from being searched twice, and ends the recursion on
    // loops among loaded parts. Components whose parts are not loaded (null prototype) are not
    // searched.
    if (!seen.insert(&part).second) return false;
    nxhost::AssemblySection& components = componentsOf(part);
    for (const nxhost::ComponentDefinition& definition : components.definitions()) {
        BasePart* child = components.prototypeOf(definition);
        if (child == &wanted) return true;
        if (child && holds(*child, wanted, seen)) return true;
    }
    return false;
}
}  // namespace

ComponentAssembly::ComponentAssembly(BasePart& owner) : owner_(owner) {}
ComponentAssembly::~ComponentAssembly() = default;

Component* ComponentAssembly::RootComponent() {
    // An owner with no components has no root.
    if (componentsOf(owner_).definitions().empty()) return nullptr;
    if (!root_) root_ = std::make_unique<Component>(*this, nullptr, 0);
    return root_.get();
}

Component* ComponentAssembly::AddComponent(const NXString& partToAdd, const NXString& referenceSetName,
                                           const NXString& componentName, const Point3d& basePoint,
                                           const Matrix3x3& orientation, int layer, PartLoadStatus** loadStatus,
                                           bool /*fitView*/) {
    nxhost::faultPoint("ComponentAssembly::AddComponent");
    // Cleared first, so a caller sees null whenever the call throws.
    if (loadStatus) *loadStatus = nullptr;
    // The layer is checked before any part is opened.
    if (layer < kOriginalLayer || layer > kLastLayer)
        throw NXException(UF_err_bad_parameter_number_1, "A component cannot lie on the layer " + std::to_string(layer));

    nxhost::PartLoad load;
    BasePart& child = load.open(partToAdd.str());
    std::set<const BasePart*> seen;
    // This catches both direct and indirect self-holding. For example, adding A to B throws when
    // A, or any part loaded under A, is B.
    if (&child == &owner_ || holds(child, owner_, seen))
        throw NXException(kAssemblyError, "The part " + child.FullPath().str() + " cannot become a component of " +
                                              owner_.FullPath().str() + ": it would hold itself");

    nxhost::ComponentDefinition definition;
    definition.name = componentName.empty() ? child.Leaf().str() : componentName.str();
    definition.path = child.FullPath().str();
    // The definition is marked absolute when its path cannot be named relative to the owner's
    // folder.
    definition.namedAbsolute = !nxhost::namedRelative(definition.path, nxhost::folderOf(owner_.FullPath().str()));
    definition.referenceSet = referenceSetName.str();
    definition.layer = layer;
    definition.origin = basePoint;
    definition.orientation = orientation;
    definition.prototype = child.Tag();
    // The section assigns the id; the stored definition is returned.
    const int id = componentsOf(owner_).add(std::move(definition)).id;
    owner_.MarkModified();

    if (loadStatus) *loadStatus = load.makeStatus();
    // RootComponent is not null here, because a definition was just added.
    return &RootComponent()->ChildFor(id);
}

}  // namespace Assemblies
}  // namespace NXOpen
