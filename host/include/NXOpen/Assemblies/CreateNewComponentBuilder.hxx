// Makes a new part file and adds it as a component of the builder's part on commit.
#pragma once

#include <string>

#include "NXOpen/Builder.hxx"

namespace NXOpen {
class BasePart;
class FileNew;

namespace Assemblies {

class Component;

class CreateNewComponentBuilder : public Builder {
public:
    // The reference set the component shows, as the host numbers them.
    enum ComponentReferenceSetType : int {
        ComponentReferenceSetTypeModel = 0,           // "MODEL"
        ComponentReferenceSetTypeEntirePartOnly = 1,  // "Entire Part"
        ComponentReferenceSetTypeOther = 2,           // the name SetReferenceSetName gives
    };
    // The layer the component lies on, as the host numbers them.
    enum ComponentLayerOptionType : int {
        ComponentLayerOptionTypeOriginal = 0,     // its part's own layers
        ComponentLayerOptionTypeWork = 1,         // the work layer
        ComponentLayerOptionTypeAsSpecified = 2,  // the layer SetLayerNumber gives
    };
    // Where the component's origin lies, as the host numbers them.
    enum ComponentOriginType : int {
        ComponentOriginTypeWcs = 0,       // at the WCS of the builder's part, along its axes
        ComponentOriginTypeAbsolute = 1,  // at the absolute origin, along the absolute axes
    };

    void SetNewComponentName(const NXString& name) { name_ = name.str(); }
    // Each throws NXException for a code that is not one of this host.
    void SetReferenceSet(ComponentReferenceSetType type);
    void SetReferenceSetName(const NXString& name) { referenceSetName_ = name.str(); }
    void SetLayerOption(ComponentLayerOptionType option);
    void SetLayerNumber(int layer) { layerNumber_ = layer; }
    void SetComponentOrigin(ComponentOriginType origin);
    void SetDefiningObjectsAdded(bool added) { definingObjectsAdded_ = added; }
    // The file settings; the builder takes them over and destroys them with itself.
    void SetNewFile(FileNew* fileNew);

    // Writes the new part file in the folder its name gives and adds the part as a component;
    // returns the component. Throws NXException for missing settings (no file settings, an empty
    // name, "other" without a reference-set name, a layer outside 1 to 256) or when the file
    // cannot be made; nothing is made then.
    NXObject* Commit() override;

    explicit CreateNewComponentBuilder(BasePart& part) : part_(part) {}
    ~CreateNewComponentBuilder() override;

private:
    BasePart& part_;
    std::string name_;
    ComponentReferenceSetType referenceSet_ = ComponentReferenceSetTypeModel;
    std::string referenceSetName_;
    ComponentLayerOptionType layerOption_ = ComponentLayerOptionTypeOriginal;
    int layerNumber_ = 1;
    ComponentOriginType origin_ = ComponentOriginTypeWcs;
    bool definingObjectsAdded_ = false;
    FileNew* fileNew_ = nullptr;
};

// The assembly builders of a part.
class AssemblyManager {
public:
    // A new builder; the caller destroys it.
    NXOpen::Assemblies::CreateNewComponentBuilder* CreateNewComponentBuilder();

    explicit AssemblyManager(BasePart& part) : part_(part) {}
    AssemblyManager(const AssemblyManager&) = delete;
    AssemblyManager& operator=(const AssemblyManager&) = delete;

private:
    BasePart& part_;
};

}  // namespace Assemblies
}  // namespace NXOpen
