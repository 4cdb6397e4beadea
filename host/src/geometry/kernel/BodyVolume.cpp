/*
 * Casts the body to BodyObject and returns the volume held in its measures.
 */
#include "nxhost/BodyVolume.hxx"

#include "geometry/model/BodyObject.hxx"

namespace nxhost {

double bodyVolume(const NXOpen::Body& body) {
    return static_cast<const BodyObject&>(body).measures().volume;
}

}  // namespace nxhost
