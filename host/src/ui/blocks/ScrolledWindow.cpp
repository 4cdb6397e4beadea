#include "NXOpen/BlockStyler/ScrolledWindow.hxx"

#include "NXOpen/NXException.hxx"
#include "ui/BlockTypes.hxx"

namespace NXOpen::BlockStyler {

int ScrolledWindow::Width() const { return State().get<int>("Width"); }

void ScrolledWindow::SetWidth(int width) {
    if (width < 0) throw NXException(nxhost::kPropertyError, "Block " + State().id() + " cannot be " + std::to_string(width) + " wide");
    State().set("Width", width);
}

}  // namespace NXOpen::BlockStyler

namespace nxhost {
namespace {
// Width 0: as wide as the blocks it holds.
const BlockTypeRegistrar registrar(
    {"ScrolledWindow", true, {{"Width", 0}}, makeBlock<NXOpen::BlockStyler::ScrolledWindow>, nullptr});
}  // namespace
}  // namespace nxhost
