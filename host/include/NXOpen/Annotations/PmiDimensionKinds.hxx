// The kinds of PMI dimension, one class each. They are siblings: none derives from another.
#pragma once

#include "NXOpen/Annotations/Dimension.hxx"

namespace NXOpen {
namespace Annotations {

// An angle between two lines.
class PmiAngularDimension : public Dimension {
protected:
    using Dimension::Dimension;
};

// The length along an arc.
class PmiArcLengthDimension : public Dimension {
protected:
    using Dimension::Dimension;
};

// A chamfer's size.
class PmiChamferDimension : public Dimension {
protected:
    using Dimension::Dimension;
};

// The distance between concentric circles (a wall thickness).
class PmiConcentricCircleDimension : public Dimension {
protected:
    using Dimension::Dimension;
};

// A diameter seen from the side.
class PmiCylindricalDimension : public Dimension {
protected:
    using Dimension::Dimension;
};

// The diameter of a circle.
class PmiDiameterDimension : public Dimension {
protected:
    using Dimension::Dimension;
};

// A large radius with a folded leader.
class PmiFoldedRadiusDimension : public Dimension {
protected:
    using Dimension::Dimension;
};

// A hole's size.
class PmiHoleDimension : public Dimension {
protected:
    using Dimension::Dimension;
};

// A distance along the view's x.
class PmiHorizontalDimension : public Dimension {
protected:
    using Dimension::Dimension;
};

// An ordinate along the view's x.
class PmiHorizontalOrdinateDimension : public Dimension {
protected:
    using Dimension::Dimension;
};

// The larger of the two angles between two lines.
class PmiMajorAngularDimension : public Dimension {
protected:
    using Dimension::Dimension;
};

// The smaller of the two angles between two lines.
class PmiMinorAngularDimension : public Dimension {
protected:
    using Dimension::Dimension;
};

// The origin of ordinate dimensions.
class PmiOrdinateOriginDimension : public Dimension {
protected:
    using Dimension::Dimension;
};

// The true distance between two points.
class PmiParallelDimension : public Dimension {
protected:
    using Dimension::Dimension;
};

// The distance from a point to a line.
class PmiPerpendicularDimension : public Dimension {
protected:
    using Dimension::Dimension;
};

// The radius of an arc.
class PmiRadiusDimension : public Dimension {
protected:
    using Dimension::Dimension;
};

// A distance along the view's y.
class PmiVerticalDimension : public Dimension {
protected:
    using Dimension::Dimension;
};

// An ordinate along the view's y.
class PmiVerticalOrdinateDimension : public Dimension {
protected:
    using Dimension::Dimension;
};

}  // namespace Annotations
}  // namespace NXOpen
