// Runs the nxhost runner as a user calls it from a shell.
#pragma once

#include <string>

#ifndef NXHOST_RUNNER
#define NXHOST_RUNNER "nxhost"
#endif
#ifndef ZENTRIK_EXAMPLES_DIR
#define ZENTRIK_EXAMPLES_DIR "examples"
#endif

namespace runnertest {

struct RunnerRun {
    int exitCode;
    std::string output;  // stdout and stderr together
};

// Runs "nxhost ARGUMENTS" in the test's working folder, or in workingFolder when one is given.
RunnerRun runner(const std::string& arguments, const std::string& workingFolder = "");
// Runs "nxhost ARGUMENTS" in the test's working folder and keeps its stdout alone (stderr dropped).
RunnerRun runnerStdout(const std::string& arguments);
// Runs "nxhost ARGUMENTS" after the shell commands of setup (limits, traps) in the same shell.
RunnerRun runnerAfter(const std::string& setup, const std::string& arguments);

inline bool contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

}  // namespace runnertest
