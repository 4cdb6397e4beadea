// The PMI information command pressed as a user presses it: `nxhost press` on a part file with N
// PMI (made as the PMI export benchmark makes them), listing them and exporting the table, in a
// process of its own. Reports the press's wall time and peak memory, the time `nxhost info` takes
// to load the same part (the ratio says what the press adds to loading), and for the larger part
// how many times longer its press took than the 10,000-PMI one in the same run: the press grows
// no faster than the part.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "NXOpen/Part.hxx"
#include "NXOpen/PartCollection.hxx"
#include "NXOpen/Session.hxx"
#include "nxhost/HostSession.hxx"
#include "PmiKinds.hxx"
#include "nxhost/Pmi.hxx"

extern char** environ;

namespace {

namespace fs = std::filesystem;

struct Run {
    double seconds;
    double peakMebibytes;
};

// Runs the runner with these arguments, its output dropped; aborts when it fails.
Run runRunner(const std::vector<std::string>& arguments) {
    std::vector<std::string> words{NXHOST_RUNNER};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    const auto start = std::chrono::steady_clock::now();
    pid_t child = 0;
    if (posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ) != 0) std::abort();
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    rusage usage{};
    if (::wait4(child, &status, 0, &usage) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0) std::abort();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return {seconds, static_cast<double>(usage.ru_maxrss) / 1024.0};  // kilobytes on Linux
}

// A part file with n PMI, written once per size.
std::string partFileWithPmi(const fs::path& folder, int n) {
    const std::string path = (folder / ("pmi_" + std::to_string(n) + ".prt")).string();
    if (fs::exists(path)) return path;
    nxhost::resetSession();
    NXOpen::Part* part = NXOpen::Session::GetSession()->Parts()->NewDisplay(path, NXOpen::BasePart::UnitsMillimeters);
    const std::vector<nxhost::PmiSpec> kinds = zentrik::bench::pmiKindsInTurn();
    for (int i = 0; i < n; ++i) nxhost::createPmi(*part, kinds[static_cast<std::size_t>(i) % kinds.size()]);
    part->Save();
    nxhost::resetSession();
    return path;
}

void BM_RunnerPmiPress(benchmark::State& state) {
    const fs::path folder = fs::temp_directory_path() / "runner_pmi_press_bench";
    fs::create_directories(folder);
    ::setenv("NXHOST_EXCEL_VIEW_DIR", (folder / "views").c_str(), 1);
    const int n = static_cast<int>(state.range(0));
    const std::string part = partFileWithPmi(folder, n);
    const std::string script = (folder / "list_and_export.script").string();
    std::ofstream(script) << "press buttonExport\nclose\n";

    double pressSeconds = 0;
    double loadSeconds = 0;
    double peak = 0;
    for (auto _ : state) {
        const Run press = runRunner({"press", "zentrikToolKits", "ZENTRIK_PMIINFOR_BTN", "--part", part, "--script", script, "--install",
                                     ZENTRIK_SHIPPED_INSTALL_DIR});
        const Run load = runRunner({"info", part});
        pressSeconds += press.seconds;
        loadSeconds += load.seconds;
        peak = std::max(peak, press.peakMebibytes);
        state.SetIterationTime(press.seconds);
    }
    const double iterations = static_cast<double>(state.iterations());
    const double press = pressSeconds / iterations;
    state.counters["press_s"] = press;
    state.counters["load_s"] = loadSeconds / iterations;
    state.counters["press_to_load"] = loadSeconds > 0 ? pressSeconds / loadSeconds : 0;
    state.counters["peak_MiB"] = peak;
    // Sizes run in increasing order: each reports its growth over the 10,000-PMI press.
    static std::map<int, double> pressOf;
    pressOf[n] = press;
    if (n != 10000 && pressOf.count(10000) != 0) state.counters["times_10000"] = press / pressOf[10000];
}
BENCHMARK(BM_RunnerPmiPress)->Arg(10000)->Arg(40000)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
