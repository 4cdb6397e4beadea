#pragma once

#include "NXOpen/Annotations/Annotation.hxx"

namespace NXOpen {
namespace Annotations {

// A PMI attribute: information about the part carried as an annotation (PmiAttributeKinds.hxx).
class PmiAttribute : public Annotation {
protected:
    using Annotation::Annotation;
};

}  // namespace Annotations
}  // namespace NXOpen
