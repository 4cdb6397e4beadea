/*
 * Component is one node of an assembly tree whose root stands for the part that owns the assembly.
 * Each component below the root keeps only the id of its definition, and looks that definition up
 * by id in its parent's part whenever it is asked. Name, reference set, layer and position all
 * come from that lookup. The root has no definition: it takes the owning part's leaf name, the
 * original layer and a default placement. Children are made on demand and cached by definition id.
 * Queries below the root throw error 1080 when the parent's part is not loaded or the definition
 * has gone.
 */
#include "NXOpen/Assemblies/Component.hxx"

#include <array>

#include "NXOpen/Assemblies/ComponentAssembly.hxx"
#include "NXOpen/BasePart.hxx"
#include "NXOpen/NXException.hxx"
#include "assemblies/AssemblySection.hxx"

namespace NXOpen::Assemblies {

namespace {
// Error code of every exception thrown for a component here.
constexpr int kComponentError = 1080;

using Axes = std::array<std::array<double, 3>, 3>;

// Row i of the result is the matrix's X, Y or Z axis; matrixOf packs the rows back in the same
// order, so matrixOf(axesOf(m)) gives m again.
Axes axesOf(const Matrix3x3& m) { return {{{m.Xx, m.Xy, m.Xz}, {m.Yx, m.Yy, m.Yz}, {m.Zx, m.Zy, m.Zz}}}; }

Matrix3x3 matrixOf(const Axes& a) {
    return {a[0][0], a[0][1], a[0][2], a[1][0], a[1][1], a[1][2], a[2][0], a[2][1], a[2][2]};
}

nxhost::AssemblySection& componentsOf(BasePart& part) { return part.Contents().section<nxhost::AssemblySection>(); }
}  // namespace

// Only the root is named here; a child gets its name each time ChildFor hands it out.
Component::Component(ComponentAssembly& tree, Component* parent, int definitionId)
    : tree_(tree), parent_(parent), definitionId_(definitionId) {
    if (parent_ == nullptr) SetName(tree_.OwningPart().Leaf());
}

Component::~Component() = default;

namespace {
// The definition behind a component below the root; throws when its parent's part is not loaded.
const nxhost::ComponentDefinition& definitionOf(const Component& component) {
    // Called only for components below the root, so Parent() is never null here.
    BasePart* holder = component.Parent()->Prototype();
    if (holder == nullptr)
        throw NXException(kComponentError, "The component " + component.Name().str() + " lies in a part that is not loaded");
    const nxhost::ComponentDefinition* definition = componentsOf(*holder).find(component.DefinitionId());
    if (definition == nullptr)
        throw NXException(kComponentError, "The component " + component.Name().str() + " no longer exists in its part");
    return *definition;
}
}  // namespace

// Resolves up the chain: the root is the owning part, and each lower level is the part its
// definition names in its parent's part. It returns null, and never throws, when any part up the
// chain is not loaded or a definition has been removed.
BasePart* Component::Prototype() const {
    if (parent_ == nullptr) return &tree_.OwningPart();
    BasePart* holder = parent_->Prototype();
    if (holder == nullptr) return nullptr;
    nxhost::AssemblySection& components = componentsOf(*holder);
    const nxhost::ComponentDefinition* definition = components.find(definitionId_);
    return definition ? components.prototypeOf(*definition) : nullptr;
}

Component& Component::ChildFor(int definitionId) {
    // operator[] makes an empty slot on first use, so each definition id keeps one Component for
    // the tree's life and pointers handed out earlier stay valid. The name is set again on every
    // call, so it follows the definition's current name.
    std::unique_ptr<Component>& child = children_[definitionId];
    if (!child) child = std::make_unique<Component>(tree_, this, definitionId);
    child->SetName(child->DisplayName());
    return *child;
}

std::vector<Component*> Component::GetChildren() {
    std::vector<Component*> children;
    BasePart* prototype = Prototype();
    // An unloaded prototype gives an empty list, not an error.
    if (prototype == nullptr) return children;
    // A part that holds one of the parts above it would make the tree endless: it shows no children.
    for (const Component* above = parent_; above; above = above->parent_)
        if (above->Prototype() == prototype) return children;
    // Only the definitions the part holds now are listed; cached children for ids removed since
    // stay in children_ but are not returned.
    for (const nxhost::ComponentDefinition& definition : componentsOf(*prototype).definitions()) {
        children.push_back(&ChildFor(definition.id));
    }
    return children;
}

NXString Component::DisplayName() const {
    if (parent_ == nullptr) return tree_.OwningPart().Leaf();
    return NXString(definitionOf(*this).name);
}

NXString Component::ReferenceSet() const {
    if (parent_ == nullptr) return NXString();
    return NXString(definitionOf(*this).referenceSet);
}

int Component::Layer() const {
    if (parent_ == nullptr) return ComponentAssembly::kOriginalLayer;
    return definitionOf(*this).layer;
}

// The root sits at a default-constructed point and matrix, and every lower level is composed onto
// its parent's placement, recursing up to the root.
void Component::GetPosition(Point3d& position, Matrix3x3& orientation) const {
    if (parent_ == nullptr) {
        position = Point3d();
        orientation = Matrix3x3();
        return;
    }
    const nxhost::ComponentDefinition& definition = definitionOf(*this);
    Point3d parentPosition;
    Matrix3x3 parentOrientation;
    parent_->GetPosition(parentPosition, parentOrientation);
    // The component's placement is given in its parent's coordinates: its origin is carried by the
    // parent's axes, and its axes are turned by them.
    const Axes parentAxes = axesOf(parentOrientation);
    const Axes localAxes = axesOf(definition.orientation);
    const double local[3] = {definition.origin.X, definition.origin.Y, definition.origin.Z};
    double world[3] = {parentPosition.X, parentPosition.Y, parentPosition.Z};
    // world = parent origin + sum of local[axis] times the parent's axis. For example, a parent at
    // (10,0,0) whose X axis is (0,1,0) and a local origin (2,0,0) give (10,2,0).
    for (int axis = 0; axis < 3; ++axis)
        for (int i = 0; i < 3; ++i) world[i] += local[axis] * parentAxes[axis][i];
    Axes turned{};
    // Each local axis row is multiplied by the parent's axes, which is the matrix product local ×
    // parent, so every row ends up in world terms.
    for (int row = 0; row < 3; ++row)
        for (int i = 0; i < 3; ++i)
            for (int k = 0; k < 3; ++k) turned[row][i] += localAxes[row][k] * parentAxes[k][i];
    position = {world[0], world[1], world[2]};
    orientation = matrixOf(turned);
}

}  // namespace NXOpen::Assemblies
