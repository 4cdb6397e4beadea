// What the runner prints of a session: the events a user would have seen, as text or JSON.
#pragma once

#include <ostream>

namespace nxhost::runner {

void printTranscript(std::ostream& out, bool json);

}  // namespace nxhost::runner
