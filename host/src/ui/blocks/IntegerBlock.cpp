#include "NXOpen/BlockStyler/IntegerBlock.hxx"

#include <climits>
#include <stdexcept>

#include "ui/BlockTypes.hxx"
#include "ui/blocks/UserValues.hxx"

namespace NXOpen::BlockStyler {

int IntegerBlock::Value() const { return State().get<int>("Value"); }
void IntegerBlock::SetValue(int value) { State().set("Value", value); }

}  // namespace NXOpen::BlockStyler

namespace nxhost {
namespace {
using NXOpen::BlockStyler::IntegerBlock;

// The user's entry must lie within the field's bounds (a layout sets MinimumValue and
// MaximumValue; unbounded by default); a value outside them is refused and the field keeps its value.
void userSetInteger(NXOpen::BlockStyler::UIBlock& block, const std::vector<std::string>& values) {
    const int value = parseUserInteger(oneUserValue(values));
    const int minimum = block.State().get<int>("MinimumValue");
    const int maximum = block.State().get<int>("MaximumValue");
    if (value < minimum) throw std::runtime_error("takes no value below " + std::to_string(minimum));
    if (value > maximum) throw std::runtime_error("takes no value above " + std::to_string(maximum));
    static_cast<IntegerBlock&>(block).SetValue(value);
}

const BlockTypeRegistrar registrar({"Integer", false, {{"Value", 0}, {"MinimumValue", INT_MIN}, {"MaximumValue", INT_MAX}},
                                    makeBlock<IntegerBlock>, userSetInteger});
}  // namespace
}  // namespace nxhost
