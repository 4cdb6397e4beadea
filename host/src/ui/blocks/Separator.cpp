#include "NXOpen/BlockStyler/Separator.hxx"

#include "ui/BlockTypes.hxx"

namespace nxhost {
namespace {
// A separator only divides the dialog: nothing to show beyond its label and nothing to set.
const BlockTypeRegistrar registrar({"Separator", false, {}, makeBlock<NXOpen::BlockStyler::Separator>, nullptr});
}  // namespace
}  // namespace nxhost
