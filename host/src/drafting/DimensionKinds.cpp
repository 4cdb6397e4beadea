/*
 * Maps each drawing-dimension subtype code to its name and to a factory for its class, using one
 * fixed table of nine kinds. Both lookups and the name list read that table in the same order. A
 * lookup is a linear search that returns a pointer into the table, or null when nothing matches.
 */
#include "drafting/DimensionKinds.hxx"

#include "NXOpen/Annotations/DimensionKinds.hxx"
#include "drafting/DimensionRecord.hxx"
#include "uf/uf_object_types.h"

namespace nxhost {

namespace {
using namespace NXOpen::Annotations;

// Each instantiation gives a table row a plain function pointer with the shared signature that the
// make field requires.
template <typename Kind>
std::unique_ptr<Dimension> make(NXOpen::BasePart& owner, const DimensionRecord& record) {
    return std::make_unique<Kind>(owner, record);
}

const DimensionKind kKinds[] = {
    {UF_dim_horizontal_subtype, "horizontal", make<HorizontalDimension>},
    {UF_dim_vertical_subtype, "vertical", make<VerticalDimension>},
    {UF_dim_parallel_subtype, "parallel", make<ParallelDimension>},
    {UF_dim_cylindrical_subtype, "cylindrical", make<CylindricalDimension>},
    {UF_dim_perpendicular_subtype, "perpendicular", make<PerpendicularDimension>},
    {UF_dim_angular_subtype, "angular", make<AngularDimension>},
    {UF_dim_radius_subtype, "radius", make<RadiusDimension>},
    {UF_dim_diameter_subtype, "diameter", make<DiameterDimension>},
    {UF_dim_hole_subtype, "hole", make<HoleDimension>},
};
}  // namespace

const DimensionKind* dimensionKindBySubtype(int subtype) {
    for (const DimensionKind& kind : kKinds)
        if (kind.subtype == subtype) return &kind;
    return nullptr;
}

const DimensionKind* dimensionKindByName(const std::string& name) {
    for (const DimensionKind& kind : kKinds)
        if (name == kind.name) return &kind;
    return nullptr;
}

std::string dimensionKindNames() {
    std::string names;
    // The separator is added only once names is non-empty, so the list has no leading comma.
    for (const DimensionKind& kind : kKinds) names += (names.empty() ? "" : ", ") + std::string(kind.name);
    return names;
}

}  // namespace nxhost
