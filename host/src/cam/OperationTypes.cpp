#include "cam/OperationTypes.hxx"

#include <map>

#include "NXOpen/CAM/CavityMilling.hxx"
#include "NXOpen/CAM/ChamferMilling.hxx"
#include "NXOpen/CAM/CylinderMilling.hxx"
#include "NXOpen/CAM/FaceMilling.hxx"
#include "NXOpen/CAM/FeatureMilling.hxx"
#include "NXOpen/CAM/GenericMotionControl.hxx"
#include "NXOpen/CAM/HoleDrilling.hxx"
#include "NXOpen/CAM/HoleMaking.hxx"
#include "NXOpen/CAM/LatheMachineControl.hxx"
#include "NXOpen/CAM/PlanarMilling.hxx"
#include "NXOpen/CAM/PlungeMilling.hxx"
#include "NXOpen/CAM/SurfaceContour.hxx"
#include "NXOpen/CAM/ThreadMilling.hxx"
#include "NXOpen/CAM/VariableZLevelMilling.hxx"
#include "NXOpen/CAM/ZLevelMilling.hxx"

namespace nxhost {

namespace {
template <typename Kind>
std::unique_ptr<NXOpen::CAM::Operation> make(NXOpen::CAM::CAMSetup& setup) {
    return std::make_unique<Kind>(setup);
}

const std::map<std::string, OperationFactory>& kinds() {
    using namespace NXOpen::CAM;
    static const std::map<std::string, OperationFactory> table = {
        {"CavityMilling", make<CavityMilling>},
        {"ChamferMilling", make<ChamferMilling>},
        {"CylinderMilling", make<CylinderMilling>},
        {"FaceMilling", make<FaceMilling>},
        {"FeatureMilling", make<FeatureMilling>},
        {"GenericMotionControl", make<GenericMotionControl>},
        {"HoleDrilling", make<HoleDrilling>},
        {"HoleMaking", make<HoleMaking>},
        {"LatheMachineControl", make<LatheMachineControl>},
        {"PlanarMilling", make<PlanarMilling>},
        {"PlungeMilling", make<PlungeMilling>},
        {"SurfaceContour", make<SurfaceContour>},
        {"ThreadMilling", make<ThreadMilling>},
        {"VariableZLevelMilling", make<VariableZLevelMilling>},
        {"ZLevelMilling", make<ZLevelMilling>},
    };
    return table;
}
}  // namespace

OperationFactory findOperationType(const std::string& type) {
    auto it = kinds().find(type);
    return it == kinds().end() ? nullptr : it->second;
}

std::vector<std::string> operationTypeNames() {
    std::vector<std::string> names;
    for (const auto& [name, factory] : kinds()) names.push_back(name);
    return names;
}

}  // namespace nxhost
