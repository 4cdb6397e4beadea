// The assembly of a part: its components and the tree of components below them.
#pragma once

#include <memory>

#include "NXOpen/MathTypes.hxx"
#include "NXOpen/NXString.hxx"
#include "NXOpen/PartLoadStatus.hxx"

namespace NXOpen {
class BasePart;

namespace Assemblies {

class Component;

class ComponentAssembly {
public:
    // Layers a component can take: -1 keeps the part's own layers, 0 is the work layer, 1 to 256
    // that layer.
    static constexpr int kOriginalLayer = -1;
    static constexpr int kWorkLayer = 0;
    static constexpr int kLastLayer = 256;

    // The component standing for the part itself at the top of its tree; null while the part has
    // no components.
    Component* RootComponent();

    // Adds the part file partToAdd (loaded when it is not open yet, with its own components) as a
    // new component of this part, placed at basePoint with the orientation. An empty component
    // name takes the part's leaf name. loadStatus (when not null) receives a new status listing
    // the parts that could not be loaded; the caller deletes it. fitView asks the host to fit the
    // view to the result; the stand-in has no view to fit. Throws NXException when the part file
    // cannot be opened, when the part would come to hold itself, or for a layer outside -1 to 256.
    Component* AddComponent(const NXString& partToAdd, const NXString& referenceSetName, const NXString& componentName,
                            const Point3d& basePoint, const Matrix3x3& orientation, int layer,
                            PartLoadStatus** loadStatus, bool fitView);

    // Host side.
    explicit ComponentAssembly(BasePart& owner);
    ~ComponentAssembly();
    ComponentAssembly(const ComponentAssembly&) = delete;
    ComponentAssembly& operator=(const ComponentAssembly&) = delete;
    BasePart& OwningPart() const { return owner_; }

private:
    BasePart& owner_;
    std::unique_ptr<Component> root_;
};

}  // namespace Assemblies
}  // namespace NXOpen
