// Z-level milling: finishing steep walls level by level.
#pragma once

#include "NXOpen/CAM/Operation.hxx"

namespace NXOpen {
namespace CAM {

class ZLevelMilling : public Operation {
public:
    using Operation::Operation;
};

}  // namespace CAM
}  // namespace NXOpen
