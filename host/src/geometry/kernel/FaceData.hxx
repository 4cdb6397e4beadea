// What the procedural face query reports of a face: its kind, a point and direction that place its
// surface, and its radii. Computed from the exact surface.
#pragma once

#include <gp_Dir.hxx>
#include <gp_Pnt.hxx>
#include <TopoDS_Face.hxx>

namespace nxhost {

struct FaceData {
    int type;            // a UF_MODL_*_FACE code (uf/uf_modl.h)
    gp_Pnt point;        // plane, sphere, other: the face's centre of area; cylinder, cone, torus: on the axis
    gp_Dir direction;    // plane, other: the outward normal there; cylinder, cone, torus: the axis
    double radius;       // cylinder, sphere, torus (major), cone (at the point); 0 otherwise
    double radiusData;   // torus: minor radius; cone: half angle (radians); 0 otherwise
    int normalDirection; // 1 when the face's normal is the surface's, -1 when reversed
};

// Throws std::runtime_error for a face without a surface.
FaceData faceData(const TopoDS_Face& face);

}  // namespace nxhost
