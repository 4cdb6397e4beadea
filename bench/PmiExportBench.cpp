// The PMI information command on a part with N PMI made in code (notes, dimensions, frames, datums in
// turn): list
// them, export the table to Excel, close, and let the runner refresh the shown workbook as it does
// after every press. Reports the time of the whole press and the process's peak memory.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "NXOpen/Part.hxx"
#include "NXOpen/PartCollection.hxx"
#include "NXOpen/Session.hxx"
#include "nxhost/Excel.hxx"
#include "nxhost/HostSession.hxx"
#include "PmiKinds.hxx"
#include "nxhost/Pmi.hxx"
#include "nxhost/PluginHost.hxx"
#include "nxhost/ScriptedUser.hxx"

namespace {

// A fresh session with a work part holding n PMI.
void partWithPmi(int n) {
    nxhost::resetSession();
    NXOpen::Part* part = NXOpen::Session::GetSession()->Parts()->NewDisplay("/tmp/pmi_export_bench.prt",
                                                                           NXOpen::BasePart::UnitsMillimeters);
    const std::vector<nxhost::PmiSpec> kinds = zentrik::bench::pmiKindsInTurn();
    for (int i = 0; i < n; ++i) nxhost::createPmi(*part, kinds[static_cast<std::size_t>(i) % kinds.size()]);
}

double pressListAndExport() {
    nxhost::user().press("buttonExport").close();
    const auto start = std::chrono::steady_clock::now();
    if (!nxhost::pressButton(nxhost::pluginPath("zentrikToolKits"), "ZENTRIK_PMIINFOR_BTN").ran) std::abort();
    nxhost::excel::refreshViews();  // the runner's own refresh after the press
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const auto shown = nxhost::excel::instances();
    if (shown.size() != 1 || shown[0].workbooks.size() != 1) std::abort();
    return seconds;
}

double peakMebibytes() {
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;  // kilobytes on Linux
}

void BM_PmiListAndExport(benchmark::State& state) {
    ::setenv("zentrikToolKits_Dir", ZENTRIK_SHIPPED_INSTALL_DIR, 1);
    const std::string views = (std::filesystem::temp_directory_path() / "pmi_export_bench_views").string();
    ::setenv("NXHOST_EXCEL_VIEW_DIR", views.c_str(), 1);
    const int n = static_cast<int>(state.range(0));
    double seconds = 0;
    for (auto _ : state) {
        state.PauseTiming();
        partWithPmi(n);
        state.ResumeTiming();
        seconds += pressListAndExport();
    }
    nxhost::resetSession();
    std::error_code ignored;
    std::filesystem::remove_all(views, ignored);
    state.counters["press_s"] = seconds / static_cast<double>(state.iterations());
    state.counters["peak_MiB"] = peakMebibytes();
}
BENCHMARK(BM_PmiListAndExport)->Arg(10000)->Iterations(2)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
