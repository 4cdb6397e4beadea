// The kinds of drawing dimension, one class each; their subtype codes are in uf/uf_object_types.h.
#pragma once

#include "NXOpen/Annotations/Dimension.hxx"

namespace NXOpen {
namespace Annotations {

// Distance along the drawing's x.
class HorizontalDimension : public Dimension {
public:
    HorizontalDimension(BasePart& owner, const nxhost::DimensionRecord& record) : Dimension(owner, record) {}
};

// Distance along the drawing's y.
class VerticalDimension : public Dimension {
public:
    VerticalDimension(BasePart& owner, const nxhost::DimensionRecord& record) : Dimension(owner, record) {}
};

// True distance between two points.
class ParallelDimension : public Dimension {
public:
    ParallelDimension(BasePart& owner, const nxhost::DimensionRecord& record) : Dimension(owner, record) {}
};

// A diameter seen from the side.
class CylindricalDimension : public Dimension {
public:
    CylindricalDimension(BasePart& owner, const nxhost::DimensionRecord& record) : Dimension(owner, record) {}
};

// Distance from a point to a line.
class PerpendicularDimension : public Dimension {
public:
    PerpendicularDimension(BasePart& owner, const nxhost::DimensionRecord& record) : Dimension(owner, record) {}
};

// An angle, in degrees.
class AngularDimension : public Dimension {
public:
    AngularDimension(BasePart& owner, const nxhost::DimensionRecord& record) : Dimension(owner, record) {}
};

// The radius of an arc.
class RadiusDimension : public Dimension {
public:
    RadiusDimension(BasePart& owner, const nxhost::DimensionRecord& record) : Dimension(owner, record) {}
};

// The diameter of a circle.
class DiameterDimension : public Dimension {
public:
    DiameterDimension(BasePart& owner, const nxhost::DimensionRecord& record) : Dimension(owner, record) {}
};

// The diameter of a hole.
class HoleDimension : public Dimension {
public:
    HoleDimension(BasePart& owner, const nxhost::DimensionRecord& record) : Dimension(owner, record) {}
};

}  // namespace Annotations
}  // namespace NXOpen
