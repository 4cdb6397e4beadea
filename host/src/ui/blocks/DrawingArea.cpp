#include "NXOpen/BlockStyler/DrawingArea.hxx"

#include "ui/BlockTypes.hxx"

namespace NXOpen::BlockStyler {

NXString DrawingArea::Image() const { return NXString(State().get<std::string>("Image")); }
void DrawingArea::SetImage(const NXString& image) { State().set("Image", image.str()); }

}  // namespace NXOpen::BlockStyler

namespace nxhost {
namespace {
// A picture only: it takes no scripted value.
const BlockTypeRegistrar registrar(
    {"DrawingArea", false, {{"Image", std::string()}}, makeBlock<NXOpen::BlockStyler::DrawingArea>, nullptr});
}  // namespace
}  // namespace nxhost
