#pragma once

#include "NXOpen/Annotations/Annotation.hxx"

namespace NXOpen {
namespace Annotations {

// A centre mark on a circular edge.
class PmiCenterMark : public Annotation {
protected:
    using Annotation::Annotation;
};

}  // namespace Annotations
}  // namespace NXOpen
