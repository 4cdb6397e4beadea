// Milling of chamfers on edges.
#pragma once

#include "NXOpen/CAM/Operation.hxx"

namespace NXOpen {
namespace CAM {

class ChamferMilling : public Operation {
public:
    using Operation::Operation;
};

}  // namespace CAM
}  // namespace NXOpen
