#pragma once

#include "NXOpen/Annotations/Annotation.hxx"

namespace NXOpen {
namespace Annotations {

// A 3D centre line through cylindrical faces.
class PmiCenterline3d : public Annotation {
protected:
    using Annotation::Annotation;
};

}  // namespace Annotations
}  // namespace NXOpen
