#pragma once

#include "NXOpen/Annotations/DraftingAid.hxx"

namespace NXOpen {
namespace Annotations {

// A feature control frame: a geometric tolerance. Its characteristic and frame style are read and
// changed through a PmiFeatureControlFrameBuilder (AnnotationManager).
class Fcf : public SimpleDraftingAid {
protected:
    using SimpleDraftingAid::SimpleDraftingAid;
};

}  // namespace Annotations
}  // namespace NXOpen
