/*
 * Implements the Toggle block, a boolean stored under "Value" that starts off, and registers a
 * reader that takes one scripted word.
 */
#include "NXOpen/BlockStyler/Toggle.hxx"

#include "ui/BlockTypes.hxx"
#include "ui/blocks/UserValues.hxx"

namespace NXOpen::BlockStyler {

bool Toggle::Value() const { return State().get<bool>("Value"); }
void Toggle::SetValue(bool on) { State().set("Value", on); }

}  // namespace NXOpen::BlockStyler

namespace nxhost {
namespace {
using NXOpen::BlockStyler::Toggle;

const BlockTypeRegistrar registrar({"Toggle", false, {{"Value", false}}, makeBlock<Toggle>,
                                    [](NXOpen::BlockStyler::UIBlock& block, const std::vector<std::string>& values) {
                                        // Not exactly one word, or a word outside on/true/yes/1
                                        // and off/false/no/0, throws.
                                        static_cast<Toggle&>(block).SetValue(parseUserToggle(oneUserValue(values)));
                                    }});
}  // namespace
}  // namespace nxhost
