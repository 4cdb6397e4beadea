// A component of an assembly tree: the root component stands for the assembly part itself, every
// other component for one use of a part (its prototype) inside its parent's part. Components
// belong to the tree of the part they were reached from and die with it.
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "NXOpen/MathTypes.hxx"
#include "NXOpen/NXObject.hxx"

namespace NXOpen {
class BasePart;

namespace Assemblies {

class ComponentAssembly;

class Component : public NXObject {
public:
    ~Component() override;

    // The part this component shows; null when that part is not loaded.
    BasePart* Prototype() const;
    // Null for the root component.
    Component* Parent() const { return parent_; }
    // The components of the prototype part, in the order they were added; none while the
    // prototype is not loaded (or when it holds a part that already holds it).
    std::vector<Component*> GetChildren();
    // The component's name; the root component is named after its part's leaf.
    NXString DisplayName() const;
    // The reference set the component shows; empty for the root component.
    NXString ReferenceSet() const;
    // -1: the component keeps its part's layers; 0: the work layer; otherwise the layer it lies on.
    int Layer() const;
    // Where the component lies in the coordinates of the tree's assembly part.
    void GetPosition(Point3d& position, Matrix3x3& orientation) const;

    // Host side: made by the tree.
    Component(ComponentAssembly& tree, Component* parent, int definitionId);
    int DefinitionId() const { return definitionId_; }
    // The child standing for that component definition of the prototype (made on first use).
    Component& ChildFor(int definitionId);

private:
    ComponentAssembly& tree_;
    Component* parent_;
    int definitionId_;  // 0 for the root component
    std::map<int, std::unique_ptr<Component>> children_;
};

}  // namespace Assemblies
}  // namespace NXOpen
