#include "NXOpen/BlockStyler/DrawingArea.hxx"

#include "nxhost/HostEvents.hxx"
#include "ui/BlockTypes.hxx"

namespace NXOpen::BlockStyler {

NXString DrawingArea::Image() const { return NXString(State().get<std::string>("Image")); }

void DrawingArea::SetImage(const NXString& image) {
    State().set("Image", image.str());
    nxhost::recordEvent({nxhost::EventKind::ImageShown, State().id(), image.str(), 0});
}

}  // namespace NXOpen::BlockStyler

namespace nxhost {
namespace {
// The picture is the command's to set; the user only looks at it.
const BlockTypeRegistrar registrar(
    {"DrawingArea", false, {{"Image", std::string()}}, makeBlock<NXOpen::BlockStyler::DrawingArea>, nullptr});
}  // namespace
}  // namespace nxhost
