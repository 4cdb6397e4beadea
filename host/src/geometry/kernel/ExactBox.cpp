#include "geometry/kernel/ExactBox.hxx"

#include <stdexcept>

#include <BRepBndLib.hxx>
#include <Bnd_Box.hxx>

#include "geometry/kernel/Frames.hxx"

namespace nxhost {

ExactBox exactBox(const TopoDS_Shape& shape) {
    Bnd_Box box;
    BRepBndLib::AddOptimal(shape, box, Standard_False, Standard_False);
    if (box.IsVoid()) throw std::runtime_error("the object has no geometry to bound");
    box.SetGap(0.0);
    double x0 = 0, y0 = 0, z0 = 0, x1 = 0, y1 = 0, z1 = 0;
    box.Get(x0, y0, z0, x1, y1, z1);
    return {gp_Pnt(x0, y0, z0), gp_Pnt(x1, y1, z1)};
}

ExactBox exactBoxIn(const TopoDS_Shape& shape, const gp_Ax3& frame) {
    return exactBox(shape.Moved(TopLoc_Location(intoFrame(frame))));
}

}  // namespace nxhost
