#include "NXOpen/BlockStyler/ListBox.hxx"

#include <algorithm>
#include <stdexcept>

#include "NXOpen/NXException.hxx"
#include "core/TextLists.hxx"
#include "ui/BlockTypes.hxx"

namespace NXOpen::BlockStyler {

namespace {
using Texts = std::vector<std::string>;

bool holds(const Texts& texts, const std::string& text) { return std::find(texts.begin(), texts.end(), text) != texts.end(); }

// The picks in the order of the items; duplicates count once.
Texts inListOrder(const Texts& items, const Texts& picks) {
    Texts ordered;
    for (const std::string& item : items)
        if (holds(picks, item) && !holds(ordered, item)) ordered.push_back(item);
    return ordered;
}
// "SelectedItemIndex": the index of the first picked item, -1 when none is picked.
void setPicks(nxhost::BlockState& state, const Texts& items, const Texts& picks) {
    int index = -1;
    if (!picks.empty())
        index = static_cast<int>(std::find(items.begin(), items.end(), picks.front()) - items.begin());
    state.set("SelectedItemStrings", picks);
    state.set("SelectedItemIndex", index);
}
}  // namespace

std::vector<NXString> ListBox::GetListItems() const { return nxhost::toNXStrings(State().get<Texts>("ListItems")); }

void ListBox::SetListItems(const std::vector<NXString>& items) {
    const Texts texts = nxhost::toTexts(items);
    setPicks(State(), texts, inListOrder(texts, State().get<Texts>("SelectedItemStrings")));
    State().set("ListItems", texts);
}

std::vector<NXString> ListBox::GetSelectedItemStrings() const {
    return nxhost::toNXStrings(State().get<Texts>("SelectedItemStrings"));
}

void ListBox::SetSelectedItemStrings(const std::vector<NXString>& items) {
    const Texts& list = State().get<Texts>("ListItems");
    const Texts picks = nxhost::toTexts(items);
    for (const std::string& pick : picks)
        if (!holds(list, pick))
            throw NXException(nxhost::kPropertyError, "The list " + Name().str() + " has no item \"" + pick + "\"");
    setPicks(State(), list, inListOrder(list, picks));
}

}  // namespace NXOpen::BlockStyler

namespace nxhost {
namespace {
using NXOpen::BlockStyler::ListBox;

const BlockTypeRegistrar registrar(
    {"ListBox", false, {{"ListItems", std::vector<std::string>()},
      {"SelectedItemStrings", std::vector<std::string>()},
      {"SelectedItemIndex", -1}},
     makeBlock<ListBox>, [](NXOpen::BlockStyler::UIBlock& block, const std::vector<std::string>& values) {
         // The user's picks replace the selection.
         auto& list = static_cast<ListBox&>(block);
         const std::vector<std::string> items = toTexts(list.GetListItems());
         for (const std::string& value : values)
             if (std::find(items.begin(), items.end(), value) == items.end())
                 throw std::runtime_error("has no item \"" + value + "\"");
         list.SetSelectedItemStrings(toNXStrings(values));
     }});
}  // namespace
}  // namespace nxhost
