// Z-level milling with a tool axis that varies; it is a Z-level milling operation too.
#pragma once

#include "NXOpen/CAM/ZLevelMilling.hxx"

namespace NXOpen {
namespace CAM {

class VariableZLevelMilling : public ZLevelMilling {
public:
    using ZLevelMilling::ZLevelMilling;
};

}  // namespace CAM
}  // namespace NXOpen
