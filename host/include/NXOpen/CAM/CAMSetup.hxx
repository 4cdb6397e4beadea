// The manufacturing setup of a part: four trees of groups (program order, machine tool, geometry,
// machining method) and the operations, each of which is a member of one group in every tree.
#pragma once

#include <memory>

#include "NXOpen/NXObject.hxx"

namespace nxhost {
class CamModel;
}

namespace NXOpen {
class BasePart;

namespace CAM {
class NCGroupCollection;
class OperationCollection;

class CAMSetup : public NXObject {
public:
    // The trees, numbered as the operation navigator numbers its views.
    enum View { ViewProgramOrder = 0, ViewMachineTool = 1, ViewGeometry = 2, ViewMachineMethod = 3 };

    NCGroupCollection* CAMGroupCollection();
    // Opens the builders that edit the setup's operations.
    OperationCollection* CAMOperationCollection();

    // Host side: made by the part's CAM section, which owns it.
    explicit CAMSetup(BasePart& part);
    ~CAMSetup() override;
    nxhost::CamModel& Model() { return *model_; }
    const nxhost::CamModel& Model() const { return *model_; }
    BasePart& OwningPart() const { return part_; }

private:
    BasePart& part_;
    std::unique_ptr<nxhost::CamModel> model_;
    std::unique_ptr<NCGroupCollection> groups_;
    std::unique_ptr<OperationCollection> operations_;
};

}  // namespace CAM
}  // namespace NXOpen
