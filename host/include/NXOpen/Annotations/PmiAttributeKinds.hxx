// The kinds of PMI attribute, one class each. They are siblings: none derives from another.
#pragma once

#include "NXOpen/Annotations/PmiAttribute.hxx"

namespace NXOpen {
namespace Annotations {

// A balloon with an item number.
class BalloonNote : public PmiAttribute {
protected:
    using PmiAttribute::PmiAttribute;
};

// A surface roughness symbol.
class SurfaceFinish : public PmiAttribute {
protected:
    using PmiAttribute::PmiAttribute;
};

// A company-proprietary marking.
class CompanyProprietaryInformation : public PmiAttribute {
protected:
    using PmiAttribute::PmiAttribute;
};

// A note of coordinates.
class CoordinateNote : public PmiAttribute {
protected:
    using PmiAttribute::PmiAttribute;
};

// The enterprise that made the part.
class EnterpriseIdentification : public PmiAttribute {
protected:
    using PmiAttribute::PmiAttribute;
};

// An export control marking.
class ExportControl : public PmiAttribute {
protected:
    using PmiAttribute::PmiAttribute;
};

// A general note.
class GeneralNote : public PmiAttribute {
protected:
    using PmiAttribute::PmiAttribute;
};

// A government security marking.
class GovernmentSecurityInformation : public PmiAttribute {
protected:
    using PmiAttribute::PmiAttribute;
};

// A locator designator.
class LocatorDesignator : public PmiAttribute {
protected:
    using PmiAttribute::PmiAttribute;
};

// The material specification.
class MaterialSpecification : public PmiAttribute {
protected:
    using PmiAttribute::PmiAttribute;
};

// The part's identification.
class PartIdentification : public PmiAttribute {
protected:
    using PmiAttribute::PmiAttribute;
};

// A named integer.
class PmiInteger : public PmiAttribute {
protected:
    using PmiAttribute::PmiAttribute;
};

// A named number.
class PmiNumber : public PmiAttribute {
protected:
    using PmiAttribute::PmiAttribute;
};

// A named text.
class PmiString : public PmiAttribute {
protected:
    using PmiAttribute::PmiAttribute;
};

// A web address.
class PmiUrlNote : public PmiAttribute {
protected:
    using PmiAttribute::PmiAttribute;
};

// An attribute the user defined.
class PmiUserDefined : public PmiAttribute {
protected:
    using PmiAttribute::PmiAttribute;
};

// A process specification.
class ProcessSpecification : public PmiAttribute {
protected:
    using PmiAttribute::PmiAttribute;
};

// A note about a specific feature.
class SpecificNote : public PmiAttribute {
protected:
    using PmiAttribute::PmiAttribute;
};

}  // namespace Annotations
}  // namespace NXOpen
