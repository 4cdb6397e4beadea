/*
 * Registers the Separator block type, which holds no properties and takes no scripted values.
 */
#include "NXOpen/BlockStyler/Separator.hxx"

#include "ui/BlockTypes.hxx"

namespace nxhost {
namespace {
const BlockTypeRegistrar registrar({"Separator", false, {}, makeBlock<NXOpen::BlockStyler::Separator>, nullptr});
}  // namespace
}  // namespace nxhost
