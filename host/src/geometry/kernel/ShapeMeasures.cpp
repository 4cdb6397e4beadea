#include "geometry/kernel/ShapeMeasures.hxx"

#include <BRepGProp.hxx>
#include <GProp_GProps.hxx>
#include <TopExp_Explorer.hxx>

namespace nxhost {

ShapeMeasures measuresOf(const TopoDS_Shape& shape) {
    ShapeMeasures measures;
    if (shape.IsNull()) return measures;
    if (TopExp_Explorer(shape, TopAbs_SOLID).More()) {
        GProp_GProps volume;
        BRepGProp::VolumeProperties(shape, volume);
        measures.volume = volume.Mass();
    }
    GProp_GProps area;
    BRepGProp::SurfaceProperties(shape, area);
    measures.area = area.Mass();
    return measures;
}

}  // namespace nxhost
