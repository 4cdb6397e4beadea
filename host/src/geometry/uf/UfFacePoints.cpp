// Procedural queries of a point on a face: the face parameters nearest a point and the surface's
// properties at parameters.
#include <cmath>

#include <BRepAdaptor_Surface.hxx>
#include <BRepLProp_SLProps.hxx>
#include <BRep_Tool.hxx>
#include <GeomAPI_ProjectPointOnSurf.hxx>
#include <Standard_Failure.hxx>
#include <TopoDS.hxx>

#include "core/Tags.hxx"
#include "core/UfCall.hxx"
#include "geometry/model/ModelSection.hxx"
#include "uf/uf_modl.h"

extern "C" {

int UF_MODL_ask_face_parm_2(tag_t face, double ref_pnt[3], double parm[2], double face_pnt[3]) try {
    if (int status = nxhost::ufEnter("UF_MODL_ask_face_parm_2")) return status;
    auto* object = nxhost::findTagAs<nxhost::FaceObject>(face);
    if (object == nullptr) return UF_err_bad_tag;
    // A null in any of the three arrays is reported as parameter 2.
    if (ref_pnt == nullptr || parm == nullptr || face_pnt == nullptr) return UF_err_bad_parameter_number_2;
    try {
        const TopoDS_Face shape = TopoDS::Face(object->shape());
        // Projects onto the whole surface under the face, so the face's edges do not bound the
        // parameters or the nearest point.
        GeomAPI_ProjectPointOnSurf projection(nxhost::toPnt(ref_pnt), BRep_Tool::Surface(shape));
        // No projection found means there is no parameter to answer.
        if (projection.NbPoints() == 0) return UF_err_operation_failed;
        double u = 0, v = 0;
        // Of several solutions, the one at the lowest distance is taken.
        projection.LowerDistanceParameters(u, v);
        parm[0] = u;
        parm[1] = v;
        nxhost::toArray(projection.NearestPoint().XYZ(), face_pnt);
    } catch (const Standard_Failure&) {
        return UF_err_operation_failed;
    }
    return 0;
} catch (...) {
    return nxhost::ufFailure("UF_MODL_ask_face_parm_2");
}

int UF_MODL_ask_face_props(tag_t face, double param[2], double point[3], double u1[3], double v1[3], double u2[3],
                           double v2[3], double unit_norm[3], double radii[2]) try {
    if (int status = nxhost::ufEnter("UF_MODL_ask_face_props")) return status;
    auto* object = nxhost::findTagAs<nxhost::FaceObject>(face);
    if (object == nullptr) return UF_err_bad_tag;
    // Only the parameters are required; each null output below is skipped.
    if (param == nullptr) return UF_err_bad_parameter_number_2;
    try {
        const TopoDS_Face shape = TopoDS::Face(object->shape());
        // Derivatives are computed up to second order, with 1e-9 as the resolution.
        BRepLProp_SLProps props(BRepAdaptor_Surface(shape), param[0], param[1], 2, 1e-9);
        if (point) nxhost::toArray(props.Value().XYZ(), point);
        if (u1) nxhost::toArray(props.D1U().XYZ(), u1);
        if (v1) nxhost::toArray(props.D1V().XYZ(), v1);
        if (u2) nxhost::toArray(props.D2U().XYZ(), u2);
        if (v2) nxhost::toArray(props.D2V().XYZ(), v2);
        if (unit_norm) {
            // If the normal is undefined at these parameters, the outputs already written stay
            // written and the call fails.
            if (!props.IsNormalDefined()) return UF_err_operation_failed;
            // The normal points out of the body: the face's orientation turns the surface's.
            gp_Dir normal = props.Normal();
            if (shape.Orientation() == TopAbs_REVERSED) normal.Reverse();
            nxhost::toArray(normal.XYZ(), unit_norm);
        }
        // Each radius is 1 / curvature and keeps its sign; a curvature under 1e-12 in size gives
        // 0. Example: curvature 0.5 gives radius 2, and a plane gives 0 and 0.
        if (radii) {
            radii[0] = 0.0;
            radii[1] = 0.0;
            // Both radii stay 0 when curvature is undefined at these parameters.
            if (props.IsCurvatureDefined()) {
                const double c1 = props.MaxCurvature(), c2 = props.MinCurvature();
                radii[0] = std::abs(c1) > 1e-12 ? 1.0 / c1 : 0.0;
                radii[1] = std::abs(c2) > 1e-12 ? 1.0 / c2 : 0.0;
            }
        }
    } catch (const Standard_Failure&) {
        return UF_err_operation_failed;
    }
    return 0;
} catch (...) {
    return nxhost::ufFailure("UF_MODL_ask_face_props");
}
}
