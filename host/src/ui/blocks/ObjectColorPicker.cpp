#include "NXOpen/BlockStyler/ObjectColorPicker.hxx"

#include <stdexcept>
#include <string>

#include "ui/BlockTypes.hxx"
#include "ui/blocks/UserValues.hxx"

namespace NXOpen::BlockStyler {

std::vector<int> ObjectColorPicker::GetValue() const { return State().get<nxhost::IntegerList>("Value"); }
void ObjectColorPicker::SetValue(const std::vector<int>& value) { State().set("Value", value); }

}  // namespace NXOpen::BlockStyler

namespace nxhost {
namespace {
constexpr int kPaletteSize = 216;
constexpr int kFirstColor = 1;  // a picker the layout gives no colour starts on the first palette entry

// The user picks one colour of the palette; the picker offers no other.
void userPickColor(NXOpen::BlockStyler::UIBlock& block, const std::vector<std::string>& values) {
    const int color = parseUserInteger(oneUserValue(values));
    if (color < 1 || color > kPaletteSize)
        throw std::runtime_error("offers the palette colours 1 to " + std::to_string(kPaletteSize) + ", not " + std::to_string(color));
    static_cast<NXOpen::BlockStyler::ObjectColorPicker&>(block).SetValue({color});
}

const BlockTypeRegistrar registrar({"ObjectColorPicker", false, {{"Value", IntegerList{kFirstColor}}},
                                    makeBlock<NXOpen::BlockStyler::ObjectColorPicker>, userPickColor});
}  // namespace
}  // namespace nxhost
