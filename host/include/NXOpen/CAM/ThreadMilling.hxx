// Milling of threads.
#pragma once

#include "NXOpen/CAM/Operation.hxx"

namespace NXOpen {
namespace CAM {

class ThreadMilling : public Operation {
public:
    using Operation::Operation;
};

}  // namespace CAM
}  // namespace NXOpen
