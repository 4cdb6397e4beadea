// Tool motions the user defines one by one.
#pragma once

#include "NXOpen/CAM/Operation.hxx"

namespace NXOpen {
namespace CAM {

class GenericMotionControl : public Operation {
public:
    using Operation::Operation;
};

}  // namespace CAM
}  // namespace NXOpen
