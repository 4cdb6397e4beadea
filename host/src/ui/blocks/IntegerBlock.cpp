#include "NXOpen/BlockStyler/IntegerBlock.hxx"

#include "ui/BlockTypes.hxx"
#include "ui/blocks/UserValues.hxx"

namespace NXOpen::BlockStyler {

int IntegerBlock::Value() const { return State().get<int>("Value"); }
void IntegerBlock::SetValue(int value) { State().set("Value", value); }

}  // namespace NXOpen::BlockStyler

namespace nxhost {
namespace {
using NXOpen::BlockStyler::IntegerBlock;

const BlockTypeRegistrar registrar({"Integer", false, {{"Value", 0}}, makeBlock<IntegerBlock>,
                                    [](NXOpen::BlockStyler::UIBlock& block, const std::vector<std::string>& values) {
                                        static_cast<IntegerBlock&>(block).SetValue(parseUserInteger(oneUserValue(values)));
                                    }});
}  // namespace
}  // namespace nxhost
