// Every body's volume and area, worked out at once before a description reads them.
#pragma once

#include "geometry/model/BodyObject.hxx"

namespace nxhost {

// One body a thread: each measure is an integration over the body's faces, long on a body of many
// curved faces (the letters of a 3D text), and measuring only reads the bodies' shapes. A body whose
// measuring fails here is measured again on the caller's thread when its measures are read, so a
// failure is met where it always was.
void workOutMeasures(const Owned<BodyObject>& bodies);

}  // namespace nxhost
