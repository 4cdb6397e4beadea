#pragma once

#include "NXOpen/Annotations/DraftingAid.hxx"

namespace NXOpen {
namespace Annotations {

// A datum target: a point, line or area of a part that establishes a datum, named by its datum's
// letter and a number (A2 is the second target of datum A).
class DatumTarget : public DraftingAid {
public:
    NXString Letter() const;
    int Number() const;

protected:
    using DraftingAid::DraftingAid;
};

}  // namespace Annotations
}  // namespace NXOpen
