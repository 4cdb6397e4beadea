// A user script as the runner reads it.
#include <stdexcept>

#include "FuzzEntries.hpp"
#include "nxhost/ScriptedUser.hxx"

namespace fuzzing {

Outcome feedUserScript(std::string_view bytes) {
    Outcome outcome;
    try {
        outcome.message = std::to_string(nxhost::parseScript(std::string(bytes)).size()) + " action(s)";
        outcome.accepted = true;
    } catch (const std::exception& e) {
        outcome.message = e.what();
    }
    return outcome;
}

}  // namespace fuzzing
