// A point on a face or an edge that a scripted pick ("face@x,y,z", "edge@x,y,z") takes to that
// object, for `nxhost info` to print beside it.
#pragma once

#include "NXOpen/MathTypes.hxx"
#include "NXOpen/TaggedObject.hxx"

namespace nxhost {

// For a face a point well inside it (away from its edges, where a pick would be shared with the
// next face); for an edge the point halfway along it; for other objects a point on them.
NXOpen::Point3d pickPointOf(const NXOpen::TaggedObject& object);

}  // namespace nxhost
