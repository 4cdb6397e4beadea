// The selection manager's prompts. Each prompt takes the scripted user's next action: "select
// OBJECT..." answers it, "cancel" cancels it; anything else is left for later and the prompt is
// cancelled, recorded as a script error.
#include "NXOpen/Selection.hxx"

#include <algorithm>
#include <functional>
#include <optional>

#include "NXOpen/DisplayableObject.hxx"
#include "NXOpen/UI.hxx"
#include "core/HostState.hxx"
#include "geometry/model/ModelErrors.hxx"
#include "geometry/model/ObjectTypes.hxx"
#include "geometry/selection/ObjectResolver.hxx"

namespace NXOpen {

namespace {
// Maps a prompt's selection type to object kinds. Here curves do not include edges, and a type
// outside the switch offers nothing.
bool offered(Selection::SelectionType type, const TaggedObject& object) {
    const nxhost::ObjectKind kind = nxhost::kindOf(object);
    switch (type) {
        case Selection::SelectionTypeFeatures: return kind == nxhost::ObjectKind::Feature;
        case Selection::SelectionTypeCurves: return nxhost::isCurveKind(kind);
        case Selection::SelectionTypePoints: return kind == nxhost::ObjectKind::Point;
        case Selection::SelectionTypeFaces: return kind == nxhost::ObjectKind::Face;
        case Selection::SelectionTypeEdges: return kind == nxhost::ObjectKind::Edge;
        case Selection::SelectionTypeBodies: return kind == nxhost::ObjectKind::Body;
    }
    return false;
}

// Only the work part scope is accepted; any other scope is passed to refuseModel with its number.
void checkScope(Selection::SelectionScope scope) {
    if (scope != Selection::SelectionScopeWorkPart)
        nxhost::refuseModel("Selection scope " + std::to_string(static_cast<int>(scope)) + " is not offered by this host");
}

// The prompt's outcome is recorded with its response as an integer, beside the title and text.
void record(const NXString& title, const std::string& text, Selection::Response response) {
    nxhost::recordEvent({nxhost::EventKind::SelectionPrompt, title.str(), text, static_cast<int>(response)});
}

void scriptError(const NXString& title, const std::string& why, int line = 0) {
    nxhost::user().fail(title.str(), why, line);
}

// The user's answer to a prompt: a select or cancel action, or none.
std::optional<nxhost::UserAction> answer(const NXString& title, const NXString& message) {
    nxhost::ScriptedUser& user = nxhost::user();
    if (user.empty() || (user.front().verb != "select" && user.front().verb != "cancel")) {
        scriptError(title, "the selection prompt \"" + message.str() + "\" waited for \"select\" or \"cancel\"; it was cancelled",
                    user.empty() ? 0 : user.front().line);
        return std::nullopt;
    }
    return user.pop();
}

// The picks a select action names; a word that names no object cancels the prompt.
std::optional<std::vector<nxhost::ObjectPick>> picksOf(const NXString& title, const nxhost::UserAction& action) {
    // All-or-nothing: the first word that fails stops resolving, and no picks are returned. A
    // "select" with no words gives an empty list, not nothing.
    std::vector<nxhost::ObjectPick> picks;
    try {
        for (const std::string& word : action.args) picks.push_back(nxhost::resolveObject(word));
    } catch (const std::exception& e) {
        scriptError(title, std::string("select: ") + e.what(), action.line);
        return std::nullopt;
    }
    return picks;
}

void refused(const NXString& title, const TaggedObject& object, const std::string& why) {
    nxhost::recordEvent({nxhost::EventKind::SelectionRefused, title.str(), nxhost::describeObject(object) + ": " + why, 0});
}
}  // namespace

// One function-local instance, created on first call, is shared by every caller.
Selection* UI::SelectionManager() {
    static Selection selection;
    return &selection;
}

namespace {
// Several objects: each picked object that `refusal` answers nothing for is selected once, in
// pick order; the others are recorded as refused.
Selection::Response selectSeveral(const NXString& message, const NXString& title, bool keepHighlighted,
                                  const std::function<std::optional<std::string>(const TaggedObject&)>& refusal,
                                  std::vector<TaggedObject*>& objects) {
    // A "cancel" action, a rejected verb or a word that names nothing all leave picks empty,
    // giving ResponseCancel.
    std::optional<nxhost::UserAction> action = answer(title, message);
    std::optional<std::vector<nxhost::ObjectPick>> picks;
    if (action && action->verb == "select") picks = picksOf(title, *action);
    if (!picks) {
        record(title, message.str() + " -> cancelled", Selection::ResponseCancel);
        return Selection::ResponseCancel;
    }
    std::string chosen;
    for (const nxhost::ObjectPick& pick : *picks) {
        if (std::optional<std::string> why = refusal(*pick.object)) {
            refused(title, *pick.object, *why);
            continue;
        }
        // Callers clear objects first, so this drops only objects picked twice in the same answer.
        // Highlighting happens only for displayable objects when keepHighlighted is set.
        if (std::find(objects.begin(), objects.end(), pick.object) != objects.end()) continue;
        objects.push_back(pick.object);
        chosen += (chosen.empty() ? "" : ", ") + nxhost::describeObject(*pick.object);
        if (auto* displayable = dynamic_cast<DisplayableObject*>(pick.object); displayable && keepHighlighted)
            displayable->Highlight();
    }
    // The response is OK even when every pick was refused; the record then says "nothing".
    record(title, message.str() + " -> " + (chosen.empty() ? "nothing" : chosen), Selection::ResponseOk);
    return Selection::ResponseOk;
}

// Accepts the same two actions that selectionFilterTexts does.
void checkAction(Selection::SelectionAction action) {
    if (action != Selection::SelectionActionEnableAll && action != Selection::SelectionActionClearAndEnableSpecific)
        nxhost::refuseModel("Selection action " + std::to_string(static_cast<int>(action)) + " is not offered by this host");
}

// Why the masks of a prompt do not offer the object, or nothing when they do.
std::optional<std::string> maskRefusal(const TaggedObject& object, Selection::SelectionAction action, bool includeFeatures,
                                       const std::vector<Selection::MaskTriple>& masks) {
    // Reasons are checked in order: features not offered, then no type code, then masks. Masks
    // matter only for clear-and-enable-specific, and there an empty mask list refuses every
    // object, unlike a block's empty filter.
    if (nxhost::kindOf(object) == nxhost::ObjectKind::Feature && !includeFeatures) return "the prompt does not offer features";
    if (!nxhost::typeCodeOf(object)) return "objects of its kind cannot be selected";
    if (action == Selection::SelectionActionClearAndEnableSpecific &&
        std::none_of(masks.begin(), masks.end(), [&](const Selection::MaskTriple& mask) { return nxhost::maskAdmits(mask, object); }))
        return "the prompt's masks do not admit it";
    return std::nullopt;
}
}  // namespace

// The output vector is emptied before any check, and each type must lie between
// SelectionTypeFeatures and SelectionTypeBodies. An empty types list makes every pick refused.
Selection::Response Selection::SelectTaggedObjects(const NXString& message, const NXString& title, SelectionScope scope,
                                                   bool keepHighlighted, const std::vector<SelectionType>& types,
                                                   std::vector<TaggedObject*>& objects) {
    nxhost::faultPoint("Selection::SelectTaggedObjects");
    objects.clear();
    checkScope(scope);
    for (SelectionType type : types)
        if (type < SelectionTypeFeatures || type > SelectionTypeBodies)
            nxhost::refuseModel("Selection type " + std::to_string(static_cast<int>(type)) + " is not offered by this host");
    return selectSeveral(message, title, keepHighlighted, [&](const TaggedObject& object) -> std::optional<std::string> {
        if (std::none_of(types.begin(), types.end(), [&](SelectionType type) { return offered(type, object); }))
            return "the prompt does not offer objects of its kind";
        return std::nullopt;
    }, objects);
}

// Same path as the type-based overload, but the mask test from maskRefusal decides which picks are
// refused.
Selection::Response Selection::SelectTaggedObjects(const NXString& message, const NXString& title, SelectionScope scope,
                                                   SelectionAction action, bool includeFeatures, bool keepHighlighted,
                                                   const std::vector<MaskTriple>& masks, std::vector<TaggedObject*>& objects) {
    nxhost::faultPoint("Selection::SelectTaggedObjects");
    objects.clear();
    checkScope(scope);
    checkAction(action);
    return selectSeveral(message, title, keepHighlighted, [&](const TaggedObject& object) {
        return maskRefusal(object, action, includeFeatures, masks);
    }, objects);
}

// The answer is popped before the word count is checked, so "select" with zero or two words
// consumes the action and cancels the prompt. A single refused object also cancels, where the
// several-object prompts would answer OK.
Selection::Response Selection::SelectTaggedObject(const NXString& message, const NXString& title, SelectionScope scope,
                                                  SelectionAction action, bool includeFeatures, bool keepHighlighted,
                                                  const std::vector<MaskTriple>& masks, TaggedObject** object, Point3d* cursor) {
    nxhost::faultPoint("Selection::SelectTaggedObject");
    if (object == nullptr) nxhost::refuseModel("SelectTaggedObject needs somewhere to put the object");
    *object = nullptr;
    checkScope(scope);
    checkAction(action);
    std::optional<nxhost::UserAction> answered = answer(title, message);
    std::optional<std::vector<nxhost::ObjectPick>> picks;
    if (answered && answered->verb == "select") {
        if (answered->args.size() != 1)
            scriptError(title, "the selection prompt \"" + message.str() + "\" takes one object; it was cancelled", answered->line);
        else
            picks = picksOf(title, *answered);
    }
    if (!picks) {
        record(title, message.str() + " -> cancelled", ResponseCancel);
        return ResponseCancel;
    }
    // picks holds exactly one element here: the argument count was checked to be one and picksOf
    // resolved it.
    const nxhost::ObjectPick& pick = picks->front();
    const std::optional<std::string> refusal = maskRefusal(*pick.object, action, includeFeatures, masks);
    if (refusal) {
        refused(title, *pick.object, *refusal);
        record(title, message.str() + " -> cancelled", ResponseCancel);
        return ResponseCancel;
    }
    *object = pick.object;
    if (cursor) *cursor = pick.point;
    if (auto* displayable = dynamic_cast<DisplayableObject*>(pick.object); displayable && keepHighlighted) displayable->Highlight();
    // A pick made by name answers ResponseObjectSelectedByName; a pick by kind, index or point
    // answers ResponseObjectSelected.
    const Response response = pick.byName ? ResponseObjectSelectedByName : ResponseObjectSelected;
    record(title, message.str() + " -> " + nxhost::describeObject(*pick.object) + (pick.byName ? " (by name)" : ""), response);
    return response;
}

}  // namespace NXOpen
