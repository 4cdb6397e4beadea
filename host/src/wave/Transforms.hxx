// Transforms as objects of the session: UF_SO_create_xform_assy_ctxt makes them, WAVE links read
// them. They live until the session ends.
#pragma once

#include <gp_Trsf.hxx>

#include "NXOpen/TaggedObject.hxx"

namespace nxhost {

class TransformObject : public NXOpen::TaggedObject {
public:
    explicit TransformObject(const gp_Trsf& transform) : transform_(transform) {}
    const gp_Trsf& transform() const { return transform_; }

private:
    gp_Trsf transform_;
};

TransformObject& addTransform(const gp_Trsf& transform);

}  // namespace nxhost
