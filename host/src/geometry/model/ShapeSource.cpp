#include "geometry/model/ShapeSource.hxx"

#include "NXOpen/TaggedObject.hxx"

namespace nxhost {

const ShapeSource* shapeSourceOf(const NXOpen::TaggedObject* object) { return dynamic_cast<const ShapeSource*>(object); }

}  // namespace nxhost
