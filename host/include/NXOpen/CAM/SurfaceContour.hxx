// Fixed-axis surface contouring.
#pragma once

#include "NXOpen/CAM/Operation.hxx"

namespace NXOpen {
namespace CAM {

class SurfaceContour : public Operation {
public:
    using Operation::Operation;
};

}  // namespace CAM
}  // namespace NXOpen
