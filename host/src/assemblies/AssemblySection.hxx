// The components of a part, saved with it. Each names its part file relative to the assembly's
// folder (or by an absolute path when the part lies outside that folder), a name, a placement, a
// reference set and a layer.
#pragma once

#include <memory>
#include <vector>

#include "NXOpen/Assemblies/ComponentAssembly.hxx"
#include "NXOpen/Assemblies/CreateNewComponentBuilder.hxx"
#include "assemblies/ComponentDefinition.hxx"
#include "parts/PartContents.hxx"

namespace nxhost {

class AssemblySection : public PartSection {
public:
    static constexpr const char* kSectionName = "components";

    explicit AssemblySection(NXOpen::BasePart& owner);
    ~AssemblySection() override;

    bool empty() const override { return definitions_.empty(); }
    nlohmann::json save() const override;
    void load(const nlohmann::json& data) override;
    void describe(std::ostream& out) const override;

    const std::vector<ComponentDefinition>& definitions() const { return definitions_; }
    const ComponentDefinition* find(int id) const;
    // Gives the definition its id and keeps it; returns the kept one.
    const ComponentDefinition& add(ComponentDefinition definition);
    void setPrototype(int id, tag_t part);

    // The loaded part of a definition; null while it is not loaded. A part closed and opened again
    // is found again by its path.
    NXOpen::BasePart* prototypeOf(const ComponentDefinition& definition) const;
    // How a part file written to writtenPath names the definition's part.
    std::string fileNameIn(const ComponentDefinition& definition, const std::string& writtenPath) const;

    NXOpen::Assemblies::ComponentAssembly& assembly();
    NXOpen::Assemblies::AssemblyManager& manager();

private:
    void describeLevel(std::ostream& out, const std::string& indent, std::vector<const NXOpen::BasePart*>& path) const;

    NXOpen::BasePart& owner_;
    std::vector<ComponentDefinition> definitions_;
    int nextId_ = 1;
    std::unique_ptr<NXOpen::Assemblies::ComponentAssembly> assembly_;
    std::unique_ptr<NXOpen::Assemblies::AssemblyManager> manager_;
};

// The folder a part file lies in.
std::string folderOf(const std::string& path);
// Whether a part file at childPath is named relative to an assembly in folder (it lies in that
// folder or below it) or by its absolute path.
bool namedRelative(const std::string& childPath, const std::string& folder);

}  // namespace nxhost
