#include "NXOpen/BlockStyler/LineColorFontWidth.hxx"

#include "ui/BlockTypes.hxx"

namespace nxhost {
namespace {
// A new line's look: the host's curve colour, solid font (1), normal width (1).
const BlockTypeRegistrar registrar({"LineColorFontWidth", false, {{"LineColor", 186}, {"LineFont", 1}, {"LineWidth", 1}},
                                    makeBlock<NXOpen::BlockStyler::LineColorFontWidth>, nullptr});
}  // namespace
}  // namespace nxhost
