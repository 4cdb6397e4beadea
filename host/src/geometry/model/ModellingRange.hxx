// The modelling range: the one box, ±1,000,000 mm about the absolute origin (the same length in an
// inch part's inches), that every coordinate of geometry the host makes, places or moves lies in.
// Far beyond it the kernel's arithmetic loses every digit of a part's size and overflows into
// infinities, and a body made there cannot be described, checked or saved; so calls refuse such a
// position or result before anything is made, with a message naming the range.
#pragma once

#include <string>

#include <Bnd_Box.hxx>
#include <TopoDS_Shape.hxx>
#include <gp_Pnt.hxx>
#include <gp_Trsf.hxx>

#include "NXOpen/BasePart.hxx"
#include "geometry/kernel/CurveRecords.hxx"

namespace nxhost {

constexpr double kModellingRangeMillimetres = 1.0e6;

// The half-width of the range in the part's units.
double modellingRange(NXOpen::BasePart::Units units);
// "±1000000 mm" or "±39370.1 in".
std::string modellingRangeText(NXOpen::BasePart::Units units);

// Whether every coordinate is a number within the range.
bool insideModellingRange(const gp_Pnt& point, NXOpen::BasePart::Units units);
bool insideModellingRange(const Bnd_Box& box, NXOpen::BasePart::Units units);
// Whether the box, moved by the transformation, is inside the range: checked on its corners with
// plain arithmetic, before the kernel is asked to move anything.
bool insideModellingRange(const Bnd_Box& box, const gp_Trsf& placement, NXOpen::BasePart::Units units);

// The box of a curve, or an open box when the kernel cannot bound it.
void addToBox(const CurveRecord& record, Bnd_Box& box);

// Each throws the model's refusal "<what> lies outside the modelling range of ±..." when the
// geometry is not inside the range of a part of those units.
void requireInsideModellingRange(const gp_Pnt& point, NXOpen::BasePart::Units units, const std::string& what);
void requireInsideModellingRange(const TopoDS_Shape& shape, NXOpen::BasePart::Units units, const std::string& what);
// The record must first pass checkCurve.
void requireInsideModellingRange(const CurveRecord& record, NXOpen::BasePart::Units units, const std::string& what);

}  // namespace nxhost
