// The host errors of a press that the user was never told about.
#pragma once

#include <cstddef>
#include <string>

namespace nxhost::runner {

// The host errors recorded since the event at that index that no message, message box or listing
// line came after, joined with "; ". A command that met a refused call and told the user (its own
// message) did its part; one that answered the status silently left the user believing the press
// worked, so the press must not report success.
std::string unseenHostErrors(std::size_t eventsBefore);

}  // namespace nxhost::runner
