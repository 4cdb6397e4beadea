#include "RunnerProcess.hxx"

#include <sys/wait.h>

#include <array>
#include <cstdio>

namespace runnertest {

namespace {
// Single quotes keep a path with blanks or shell characters one word.
std::string quoted(const std::string& text) {
    std::string result = "'";
    for (const char c : text) result += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return result + "'";
}

RunnerRun run(const std::string& command) {
    std::FILE* pipe = ::popen(command.c_str(), "r");
    if (pipe == nullptr) return {-1, "cannot start the runner"};
    std::string output;
    std::array<char, 4096> buffer{};
    std::size_t count = 0;
    while ((count = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0) output.append(buffer.data(), count);
    const int status = ::pclose(pipe);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output};
}
}  // namespace

RunnerRun runner(const std::string& arguments, const std::string& workingFolder) {
    std::string command = std::string(NXHOST_RUNNER) + " " + arguments + " 2>&1";
    if (!workingFolder.empty()) command = "cd " + quoted(workingFolder) + " && " + command;
    return run(command);
}

RunnerRun runnerStdout(const std::string& arguments) {
    return run(std::string(NXHOST_RUNNER) + " " + arguments + " 2>/dev/null");
}

RunnerRun runnerAfter(const std::string& setup, const std::string& arguments) {
    return run(setup + "; " + std::string(NXHOST_RUNNER) + " " + arguments + " 2>&1");
}

}  // namespace runnertest
