// An object made from others (a plane, a direction, a point on a curve) that may follow them.
#pragma once

#include "NXOpen/NXObject.hxx"

namespace NXOpen {

class SmartObject : public NXObject {
public:
    // When a smart object follows its parents: 0 never, 1 within modelling, 2 after modelling,
    // 3 after the parent body. The stand-in keeps the value; its smart objects do not change after
    // they are made.
    enum UpdateOption {
        UpdateOptionDontUpdate = 0,
        UpdateOptionWithinModeling = 1,
        UpdateOptionAfterModeling = 2,
        UpdateOptionAfterParentBody = 3,
    };

protected:
    SmartObject() = default;
};

}  // namespace NXOpen
