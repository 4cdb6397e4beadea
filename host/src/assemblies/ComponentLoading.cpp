// Loading an assembly loads its components' parts, found where the assembly's file names them.
#include "NXOpen/NXException.hxx"
#include "assemblies/AssemblySection.hxx"
#include "parts/PartLoading.hxx"

namespace nxhost {

namespace {
void loadComponents(NXOpen::BasePart& part, PartLoad& load) {
    AssemblySection& components = part.Contents().section<AssemblySection>();
    for (const ComponentDefinition& definition : components.definitions()) {
        NXOpen::BasePart* loaded = components.prototypeOf(definition);
        try {
            // A loaded component part is reached too, so the load goes on to its own components.
            NXOpen::BasePart& child = load.open(loaded ? loaded->FullPath().str() : definition.path);
            definition.prototype = child.Tag();
        } catch (const NXOpen::NXException& e) {
            load.fail(definition.path, e.ErrorCode());
        }
    }
}

const PartLoadedHookRegistrar loadsComponents(loadComponents);
}  // namespace

}  // namespace nxhost
