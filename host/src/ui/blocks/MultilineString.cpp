#include "NXOpen/BlockStyler/MultilineString.hxx"

#include "ui/BlockTypes.hxx"
#include "core/TextLists.hxx"

namespace NXOpen::BlockStyler {

std::vector<NXString> MultilineString::GetValue() const {
    return nxhost::toNXStrings(State().get<std::vector<std::string>>("Value"));
}
void MultilineString::SetValue(const std::vector<NXString>& lines) { State().set("Value", nxhost::toTexts(lines)); }

}  // namespace NXOpen::BlockStyler

namespace nxhost {
namespace {
using NXOpen::BlockStyler::MultilineString;

// The scripted user types one line per word: set note "first line" "second line".
const BlockTypeRegistrar registrar({"MultilineString", false, {{"Value", std::vector<std::string>()}},
                                    makeBlock<MultilineString>,
                                    [](NXOpen::BlockStyler::UIBlock& block, const std::vector<std::string>& values) {
                                        static_cast<MultilineString&>(block).SetValue(toNXStrings(values));
                                    }});
}  // namespace
}  // namespace nxhost
