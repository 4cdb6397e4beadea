/*
 * Spawns the runner as a child with its standard output and error sent to /dev/null, and times it
 * from spawn to exit. It reads the child's peak resident size from wait4. A failure to spawn or to
 * reap, or a non-zero exit, aborts the benchmark. median reduces several runs to one number.
 */
#include "RunnerProcess.hxx"

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>

extern char** environ;

namespace zentrik::bench {

RunnerRun runRunner(const std::vector<std::string>& arguments) {
    std::vector<std::string> words{NXHOST_RUNNER};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    // The argv pointers point into words, so words must outlive posix_spawn; data() gives the
    // writable char* that argv takes.
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    const auto start = std::chrono::steady_clock::now();
    pid_t child = 0;
    // argv[0] is the runner's path itself, and posix_spawn does not search PATH for it.
    if (posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ) != 0) std::abort();
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    rusage usage{};
    // The rusage that wait4 fills belongs to the reaped child, so ru_maxrss is the runner's peak
    // and not this process's.
    if (::wait4(child, &status, 0, &usage) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0) std::abort();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return {seconds, static_cast<double>(usage.ru_maxrss) / 1024.0};  // kilobytes on Linux
}

double median(std::vector<double> values) {
    if (values.empty()) return 0.0;
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    // For {3, 1, 2, 4}, sorting gives 1, 2, 3, 4 and middle is 2, so the answer is (2 + 3) / 2 =
    // 2.5.
    return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2.0;
}

}  // namespace zentrik::bench
