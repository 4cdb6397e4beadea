#include "NXOpen/BlockStyler/Label.hxx"

#include "ui/BlockTypes.hxx"

namespace NXOpen::BlockStyler {

NXString Label::Bitmap() const { return NXString(State().get<std::string>("Bitmap")); }
void Label::SetBitmap(const NXString& bitmap) { State().set("Bitmap", bitmap.str()); }

}  // namespace NXOpen::BlockStyler

namespace nxhost {
namespace {
// A label shows text (its tooltip names what its bitmap shows); the user cannot type into it, so it takes no scripted value.
const BlockTypeRegistrar registrar(
    {"Label", false, {{"Bitmap", std::string()}, {"ToolTip", std::string()}}, makeBlock<NXOpen::BlockStyler::Label>, nullptr});
}  // namespace
}  // namespace nxhost
