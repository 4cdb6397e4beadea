// What the runner prints of a session: the events a user would have seen, what the press changed
// and why the run failed, as text or JSON.
#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace nxhost::runner {

struct RunReport {
    std::vector<std::string> changes;  // what the press changed, a line each
    std::string failure;               // why the run failed; empty when it did not
    int exitCode = 0;                  // the runner's exit code for the run
};

// Text outside UTF-8 (a GBK list item, a file name) is printed in JSON with its invalid bytes
// replaced by U+FFFD, so the output always parses. The JSON document carries the exit code ("exit").
void printTranscript(std::ostream& out, bool json, const RunReport& report);

}  // namespace nxhost::runner
