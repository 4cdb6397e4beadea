// The PMI information command pressed as a user presses it: `nxhost press` on a part file with N
// PMI (made as the PMI export benchmark makes them), listing them and exporting the table, in a
// process of its own. Reports the press's wall time (median of the runs) and peak memory, the time `nxhost info` takes
// to load the same part (the ratio says what the press adds to loading), and for the larger part
// how many times longer its press took than the 10,000-PMI one in the same run: the press grows
// no faster than the part.
#include <benchmark/benchmark.h>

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
#include "RunnerProcess.hxx"
#include "nxhost/Pmi.hxx"

namespace {

namespace fs = std::filesystem;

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

    std::vector<double> pressSeconds;
    std::vector<double> loadSeconds;
    double peak = 0;
    for (auto _ : state) {
        const zentrik::bench::RunnerRun press = zentrik::bench::runRunner(
            {"press", "zentrikToolKits", "ZENTRIK_PMIINFOR_BTN", "--part", part, "--script", script, "--install", ZENTRIK_SHIPPED_INSTALL_DIR});
        const zentrik::bench::RunnerRun load = zentrik::bench::runRunner({"info", part});
        pressSeconds.push_back(press.seconds);
        loadSeconds.push_back(load.seconds);
        peak = std::max(peak, press.peakMebibytes);
        state.SetIterationTime(press.seconds);
    }
    // Medians: one run slowed by the machine's other work does not move them.
    const double press = zentrik::bench::median(pressSeconds);
    const double load = zentrik::bench::median(loadSeconds);
    state.counters["press_s"] = press;
    state.counters["load_s"] = load;
    state.counters["press_to_load"] = load > 0 ? press / load : 0;
    state.counters["peak_MiB"] = peak;
    // Sizes run in increasing order: each reports its growth over the 10,000-PMI press.
    static std::map<int, double> pressOf;
    pressOf[n] = press;
    if (n != 10000 && pressOf.count(10000) != 0) state.counters["times_10000"] = press / pressOf[10000];
}
BENCHMARK(BM_RunnerPmiPress)->Arg(10000)->Arg(40000)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
