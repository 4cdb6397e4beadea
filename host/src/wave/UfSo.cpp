// Assembly-context transforms of the procedural interface.
#include "NXOpen/Assemblies/Component.hxx"
#include "core/Tags.hxx"
#include "core/UfCall.hxx"
#include "geometry/kernel/Frames.hxx"
#include "uf/uf_so.h"
#include "wave/Transforms.hxx"

namespace {
// Maps a component part's coordinates into the displayed assembly's: identity for NULL_TAG (the
// display part itself). False for a tag that is not a component.
bool placementOf(tag_t occurrence, gp_Trsf& placement) {
    placement = gp_Trsf();
    if (occurrence == NULL_TAG) return true;
    auto* component = nxhost::findTagAs<NXOpen::Assemblies::Component>(occurrence);
    if (component == nullptr) return false;
    NXOpen::Point3d position;
    NXOpen::Matrix3x3 orientation;
    component->GetPosition(position, orientation);
    placement = nxhost::intoFrame(nxhost::toAx3(nxhost::toPnt(position), nxhost::toValues(orientation))).Inverted();
    return true;
}
}  // namespace

extern "C" {

int UF_SO_create_xform_assy_ctxt(tag_t object_in_part, tag_t from_part_occ, tag_t to_part_occ, tag_t* xform) try {
    if (int status = nxhost::ufEnter("UF_SO_create_xform_assy_ctxt")) return status;
    if (xform == nullptr) return UF_err_bad_parameter_number_4;
    if (object_in_part != NULL_TAG && nxhost::findTag(object_in_part) == nullptr) return UF_err_bad_parameter_number_1;
    gp_Trsf from;
    gp_Trsf to;
    if (!placementOf(from_part_occ, from)) return UF_err_bad_parameter_number_2;
    if (!placementOf(to_part_occ, to)) return UF_err_bad_parameter_number_3;
    // Into the assembly from the source's part, then out of it into the target's part.
    *xform = nxhost::addTransform(to.Inverted().Multiplied(from)).Tag();
    return 0;
} catch (...) {
    return nxhost::ufFailure("UF_SO_create_xform_assy_ctxt");
}
}
