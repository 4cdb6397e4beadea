#pragma once

#include "NXOpen/BasePart.hxx"

namespace NXOpen {
namespace CAM {
class CAMSetup;
}

class Part : public BasePart {
public:
    Part(std::string fullPath, Units units) : BasePart(std::move(fullPath), units) {}

    // The part's manufacturing setup. Throws NXException with UF_CAM_err_not_initialized outside the
    // CAM session and UF_CAM_err_no_setup when the part has none.
    CAM::CAMSetup* CAMSetup();
};

}  // namespace NXOpen
