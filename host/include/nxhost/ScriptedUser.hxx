// The scripted user: one queue of actions per session, consumed by dialogs and by the host's own
// prompts (question boxes, pickers).
#pragma once

#include <deque>
#include <stdexcept>
#include <string>
#include <vector>

namespace nxhost {

struct UserAction {
    std::string verb;               // set, select, press, tab, tree, next, back, step, apply, ok, cancel, close, answer, pick, show
    std::vector<std::string> args;  // block id first where the verb names a block
    int line = 0;                   // line of the script file, 0 for actions queued from code
};

class ScriptedUser {
public:
    ScriptedUser& set(const std::string& block, const std::string& value);
    ScriptedUser& set(const std::string& block, const std::vector<std::string>& values);
    ScriptedUser& press(const std::string& button);
    // Replaces a selection block's selection (objects as "Body1", "body:0" or "face@50,25,20").
    ScriptedUser& select(const std::string& block, const std::vector<std::string>& objects);
    // Answers the next selection prompt of the selection manager.
    ScriptedUser& selectAtPrompt(const std::vector<std::string>& objects);
    // Brings a tab control's page to the front; page is the page's block id or its number.
    ScriptedUser& tab(const std::string& tabControl, const std::string& page);
    ScriptedUser& apply();
    ScriptedUser& ok();
    ScriptedUser& cancel();
    ScriptedUser& close();
    ScriptedUser& answer(const std::string& answer);  // yes, no, or a number
    ScriptedUser& pick(const std::string& path);      // "none" cancels the picker
    // Pages through the dialog's wizard: the next or the previous step, or step N (from 1) or the
    // step of that id.
    ScriptedUser& next();
    ScriptedUser& back();
    ScriptedUser& step(const std::string& step);
    // Tree blocks: a click on a node's cell; a node's context menu and, when an item is named (by
    // its id or its text), that item chosen. A node is named by its text or by #N (from 1), the
    // levels joined by "/"; "-" is the empty part of the tree, for a menu.
    ScriptedUser& treeClick(const std::string& tree, const std::string& node, int column = 0);
    ScriptedUser& treeMenu(const std::string& tree, const std::string& node, int column = 0, const std::string& item = "");
    // Edits a node's cell in that column to the text.
    ScriptedUser& treeEdit(const std::string& tree, const std::string& node, int column, const std::string& text);
    ScriptedUser& add(UserAction action);

    // Reports an action the user could not do (title: the dialog or prompt, line: the script line or
    // 0); a long word of the action last played is shown cut short in the reason. A user who stops at the first failure drops the rest of the script, so the play ends
    // there: an open dialog closes as Close would, and nothing further is answered.
    void fail(const std::string& title, const std::string& why, int line = 0);
    void stopAtFirstFailure(bool stop) { stopAtFailure_ = stop; }
    // The first failure, as "script line N: why" (or just why for an action not from a script);
    // empty while every action could be done.
    const std::string& firstFailure() const { return firstFailure_; }

    bool empty() const { return queue_.empty(); }
    const UserAction& front() const { return queue_.front(); }
    UserAction pop();
    void clear() { queue_.clear(); }
    std::size_t size() const { return queue_.size(); }

private:
    std::deque<UserAction> queue_;
    std::vector<std::string> played_;  // the words of the action last taken from the queue
    bool stopAtFailure_ = false;
    std::string firstFailure_;
};

// The session's scripted user.
ScriptedUser& user();

// A script that cannot be read: its message names the line ("script line N: ...") and the word,
// the open quote or the byte (counted from 1 within the line) that is wrong.
class ScriptError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Reads a script file: one action a line, words separated by blanks, "double quotes" around a word
// with blanks. A line whose first word begins with # is a comment; after the first word, a # that
// stands alone (a blank or the line's end after it) starts a comment, and a word such as #2 is a
// word. The text is UTF-8: a byte-order mark at its start is skipped, a carriage return may end a
// line, and a line that is not well-formed UTF-8 or holds any other control character than a tab is
// refused, as is a line longer than 64 KiB (before the rest of the file is read). A word the
// refusal repeats is cut after its first 80 characters. Throws ScriptError naming the line of a
// bad action.
std::vector<UserAction> parseScript(const std::string& text);
// Also throws ScriptError for a path that names no regular file (a device or a pipe), before
// reading from it.
std::vector<UserAction> readScriptFile(const std::string& path);

}  // namespace nxhost
