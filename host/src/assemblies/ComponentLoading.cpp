// Loading an assembly loads its components' parts, found where the assembly's file names them.
#include "NXOpen/NXException.hxx"
#include "assemblies/AssemblySection.hxx"
#include "nxhost/Faults.hxx"
#include "parts/PartLoading.hxx"

namespace nxhost {

namespace {
void loadComponents(NXOpen::BasePart& part, PartLoad& load) {
    AssemblySection& components = part.Contents().section<AssemblySection>();
    for (const ComponentDefinition& definition : components.definitions()) {
        NXOpen::BasePart* loaded = components.prototypeOf(definition);
        // A test makes a component part fail to load, as an unreadable file would, with this fault.
        if (int status = takeFault("PartLoad::component")) {
            load.fail(definition.path, status);
            continue;
        }
        try {
            // A loaded component part is reached too, so the load goes on to its own components.
            NXOpen::BasePart& child = load.open(loaded ? loaded->FullPath().str() : definition.path);
            definition.prototype = child.Tag();
        } catch (const NXOpen::NXException& e) {
            load.fail(definition.path, e.ErrorCode(), e.what());
        }
    }
}

const PartLoadedHookRegistrar loadsComponents(loadComponents);
}  // namespace

}  // namespace nxhost
