/*
 * Builds the scripted user's queue of actions, each a verb with its words, using the same verbs a
 * script file uses, so a test can script a user in code. pop hands the next action to whatever
 * dialog is waiting and keeps a copy of its words, so that fail can echo them into the
 * script-error event. fail also keeps the first failure and may empty the queue.
 */
#include "nxhost/ScriptedUser.hxx"

#include "core/EchoedWord.hxx"
#include "core/HostState.hxx"

namespace nxhost {

ScriptedUser& ScriptedUser::set(const std::string& block, const std::string& value) {
    return add({"set", {block, value}});
}
// The block name comes first, then each value as its own word, matching "set block v1 v2" in a
// script.
ScriptedUser& ScriptedUser::set(const std::string& block, const std::vector<std::string>& values) {
    UserAction action{"set", {block}};
    action.args.insert(action.args.end(), values.begin(), values.end());
    return add(std::move(action));
}
ScriptedUser& ScriptedUser::press(const std::string& button) { return add({"press", {button}}); }
ScriptedUser& ScriptedUser::select(const std::string& block, const std::vector<std::string>& objects) {
    UserAction action{"select", {block}};
    action.args.insert(action.args.end(), objects.begin(), objects.end());
    return add(std::move(action));
}
// Without a block name, for a selection prompt: the words are the objects alone.
ScriptedUser& ScriptedUser::selectAtPrompt(const std::vector<std::string>& objects) { return add({"select", objects}); }
ScriptedUser& ScriptedUser::tab(const std::string& tabControl, const std::string& page) {
    return add({"tab", {tabControl, page}});
}
ScriptedUser& ScriptedUser::apply() { return add({"apply", {}}); }
ScriptedUser& ScriptedUser::ok() { return add({"ok", {}}); }
ScriptedUser& ScriptedUser::cancel() { return add({"cancel", {}}); }
ScriptedUser& ScriptedUser::close() { return add({"close", {}}); }
ScriptedUser& ScriptedUser::answer(const std::string& answer) { return add({"answer", {answer}}); }
ScriptedUser& ScriptedUser::pick(const std::string& path) { return add({"pick", {path}}); }
ScriptedUser& ScriptedUser::next() { return add({"next", {}}); }
ScriptedUser& ScriptedUser::back() { return add({"back", {}}); }
ScriptedUser& ScriptedUser::step(const std::string& step) { return add({"step", {step}}); }
// Tree actions carry a sub-verb (click, menu or edit) after the tree name, and the column as
// decimal text; treeMenu leaves out an empty item.
ScriptedUser& ScriptedUser::treeClick(const std::string& tree, const std::string& node, int column) {
    return add({"tree", {tree, "click", node, std::to_string(column)}});
}
ScriptedUser& ScriptedUser::treeMenu(const std::string& tree, const std::string& node, int column, const std::string& item) {
    UserAction action{"tree", {tree, "menu", node, std::to_string(column)}};
    if (!item.empty()) action.args.push_back(item);
    return add(std::move(action));
}

ScriptedUser& ScriptedUser::treeEdit(const std::string& tree, const std::string& node, int column, const std::string& text) {
    return add({"tree", {tree, "edit", node, std::to_string(column), text}});
}

ScriptedUser& ScriptedUser::add(UserAction action) {
    queue_.push_back(std::move(action));
    return *this;
}

// The queue must not be empty: callers check empty() and front() first, as NXMessageBox::Show
// does.
UserAction ScriptedUser::pop() {
    UserAction action = std::move(queue_.front());
    queue_.pop_front();
    played_ = action.args;
    return action;
}

// A line of 0 means no script line is known, and the prefix is left out.
void ScriptedUser::fail(const std::string& title, const std::string& why, int line) {
    const std::string where = line ? "script line " + std::to_string(line) + ": " : "";
    // The reason may repeat the words of the action being played, which can be a whole file long.
    const std::string told = where + withWordsEchoed(why, played_);
    recordEvent({EventKind::ScriptError, title, told, 0});
    if (firstFailure_.empty()) firstFailure_ = told;
    // With stopAtFailure_ set, the rest of the queue is dropped, so later dialogs find the user
    // empty.
    if (stopAtFailure_) queue_.clear();
}

ScriptedUser& user() { return state().user; }

}  // namespace nxhost
