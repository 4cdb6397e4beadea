#include "NXOpen/BlockStyler/Label.hxx"

#include "ui/BlockTypes.hxx"

namespace nxhost {

namespace {
const BlockTypeRegistrar label({"Label", false, {}, makeBlock<NXOpen::BlockStyler::Label>, nullptr});
}

}  // namespace nxhost
