#pragma once

#include "NXOpen/Annotations/Annotation.hxx"

namespace NXOpen {
namespace Annotations {

// A region of the model's faces that other PMI refers to.
class Region : public Annotation {
protected:
    using Annotation::Annotation;
};

}  // namespace Annotations
}  // namespace NXOpen
