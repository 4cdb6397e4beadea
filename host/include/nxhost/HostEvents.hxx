// The session's ordered record of what a user would have seen and of the host's bookkeeping.
#pragma once

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace nxhost {

enum class EventKind {
    Message,          // uc1601: text, code = wait flag
    MessageBox,       // title, text, code = box type (0 error, 1 warning, 2 information, 3 question)
    NonModalWindow,   // title, text, code = window-position code
    Url,              // text = address opened in the browser
    ListingOpened,
    ListingLine,      // text, code = 1 when written while the window was closed
    ListingClosed,
    UndoMark,         // text = name, code = visibility (0 visible, 1 invisible)
    UndoMarkRenamed,  // text = new name, code = mark id
    UndoMarkDeleted,  // text = name, code = mark id
    UndoneToMark,     // text = name, code = mark id
    UndoMarkVisibility,  // text = name, code = visibility (0 visible, 1 invisible)
    Process,          // text = command line, code = window show code
    DialogCreated,    // title = layout file name
    DialogShown,      // title = layout file name, text = handlers in registration order
    DialogClosed,     // title = layout file name, text = "OK", "Cancel" or "Close"
    LibraryLoaded,    // text = library path
    LibraryUnloaded,  // text = library path
    PartOpened,       // text = full path
    PartSaved,        // text = full path
    PartClosed,       // text = full path
    BlockProperties,  // title = block id, text = its properties (the scripted user's "show"); a tree
                      // shows one event for its column titles and one per row, each with cells =
                      // the texts column by column (empty ones too), code = the row's depth
    ScriptError,      // text = what the scripted user could not do
    HostError,        // text = a call the host refused that has no error channel of its own
    WindowsMessageBox,  // title = application caption, text, code = box type (MB_ flags)
    ExcelWorkbook,      // title = workbook name, text = the file in the viewing folder that shows it,
                        // code = Excel instance id
    HelpContext,      // text = what the help system did ("load MAP", "push CONTEXT", "pop CONTEXT"), code = status
    SelectionPrompt,  // title = prompt title, text = prompt and what the user selected, code = response
    SelectionRefused, // title = block id or prompt title, text = the object the selection did not take and why
    SaveWarning,      // title = part file written, text = what is unsound in the part (an invalid body)
    ImageShown,       // title = block id, text = the picture file a drawing area now shows
    FileRefused,      // title = a file the host would not read (damaged, too large, not a file), text = why
    Picker,           // title = file or folder picker's title, text = the path chosen, or "cancelled"
};

struct HostEvent {
    HostEvent(EventKind kind_, std::string title_, std::string text_, int code_ = 0, std::vector<std::string> cells_ = {})
        : kind(kind_), title(std::move(title_)), text(std::move(text_)), code(code_), cells(std::move(cells_)) {}

    EventKind kind;
    std::string title;
    std::string text;
    int code = 0;
    std::vector<std::string> cells;  // a tree row the user was shown, cell by cell (text holds it as a line)
};

const std::vector<HostEvent>& events();
std::vector<HostEvent> eventsOf(EventKind kind);
void recordEvent(HostEvent event);
// One line as the runner prints it.
std::string describe(const HostEvent& event);
const char* kindName(EventKind kind);

// Bookkeeping a test checks after every button press.
int ufInitializeDepth();
// Successful UF_initialize and UF_terminate calls since the session began: a path that opened the
// interface and closed it again leaves them equal and above 0.
int ufInitializeCalls();
int ufTerminateCalls();
int aliveDialogCount();
// Blocks the host handed out through UF calls that were not yet given back with UF_free or
// UF_free_string_array (a text list counts one block for the list and one for each text).
std::size_t outstandingAllocations();
// Curve evaluators initialised and not yet freed.
int openEvaluatorCount();
// The help contexts pushed and not yet popped, innermost last.
std::vector<std::string> helpContexts();

}  // namespace nxhost
