/*
 * Fills FaceData for a face from its exact surface. A default record is built first for every
 * face: the parametric kind, its centre of area, the normal at the middle of its parameter range
 * and the orientation sense. A plane keeps that record and changes only its kind. Cylinders,
 * cones, spheres and tori replace it with their own placement and radii. Because the defaults are
 * computed for every face, a face with no normal at its middle is refused whatever its kind.
 * Kernel failures come back as std::runtime_error.
 */
#include "geometry/kernel/FaceData.hxx"

#include <stdexcept>
#include <string>

#include <BRepAdaptor_Surface.hxx>
#include <BRepGProp.hxx>
#include <BRepGProp_Face.hxx>
#include <BRepTools.hxx>
#include <GProp_GProps.hxx>
#include <Standard_Failure.hxx>
#include <gp_Vec.hxx>

#include "uf/uf_modl.h"

namespace nxhost {

namespace {
gp_Pnt centreOfArea(const TopoDS_Face& face) {
    GProp_GProps properties;
    // The centre is the area-weighted centroid of the trimmed face.
    BRepGProp::SurfaceProperties(face, properties);
    return properties.CentreOfMass();
}

// The outward normal (the face's orientation counted) at the middle of its parameter range.
gp_Dir middleNormal(const TopoDS_Face& face) {
    double u1 = 0, u2 = 0, v1 = 0, v2 = 0;
    BRepTools::UVBounds(face, u1, u2, v1, v2);
    BRepGProp_Face oriented(face);
    gp_Pnt point;
    gp_Vec normal;
    // Takes the middle of the parameter bounds: a face spanning u in 0..2 and v in 0..4 is sampled
    // at (1, 2).
    oriented.Normal((u1 + u2) / 2, (v1 + v2) / 2, point, normal);
    // A zero normal appears where the surface is singular at that parameter point.
    if (normal.Magnitude() <= 1e-12) throw std::runtime_error("the face has no normal at its middle");
    return gp_Dir(normal);
}
}  // namespace

FaceData faceData(const TopoDS_Face& face) {
    try {
        const BRepAdaptor_Surface surface(face);
        // -1 for a reversed face.
        const int sense = face.Orientation() == TopAbs_REVERSED ? -1 : 1;
        FaceData data{UF_MODL_PARAMETRIC_FACE, centreOfArea(face), middleNormal(face), 0.0, 0.0, sense};
        switch (surface.GetType()) {
            case GeomAbs_Plane: data.type = UF_MODL_PLANAR_FACE; break;
            case GeomAbs_Cylinder: {
                const gp_Cylinder cylinder = surface.Cylinder();
                // Location is the origin of the cylinder's frame and lies on its axis. The axis
                // keeps the surface's direction and does not follow the face's orientation.
                data = {UF_MODL_CYLINDRICAL_FACE, cylinder.Location(), cylinder.Axis().Direction(), cylinder.Radius(), 0.0, sense};
                break;
            }
            case GeomAbs_Cone: {
                const gp_Cone cone = surface.Cone();
                // RefRadius is the radius in the plane through Location, and SemiAngle is in
                // radians.
                data = {UF_MODL_CONICAL_FACE, cone.Location(), cone.Axis().Direction(), cone.RefRadius(), cone.SemiAngle(), sense};
                break;
            }
            case GeomAbs_Sphere: {
                const gp_Sphere sphere = surface.Sphere();
                // A sphere keeps the outward normal that was computed for the default record.
                // data.direction is read before the new record is assigned to data.
                data = {UF_MODL_SPHERICAL_FACE, sphere.Location(), data.direction, sphere.Radius(), 0.0, sense};
                break;
            }
            case GeomAbs_Torus: {
                const gp_Torus torus = surface.Torus();
                data = {UF_MODL_TOROIDAL_FACE, torus.Location(), torus.Axis().Direction(), torus.MajorRadius(), torus.MinorRadius(), sense};
                break;
            }
            default: break;
        }
        // A reversed axis has negative zeros where it has no component; callers print these.
        data.direction = gp_Dir(data.direction.X() + 0.0, data.direction.Y() + 0.0, data.direction.Z() + 0.0);
        return data;
    } catch (const Standard_Failure& failure) {
        throw std::runtime_error(std::string("the face's surface cannot be read: ") + failure.GetMessageString());
    }
}

}  // namespace nxhost
