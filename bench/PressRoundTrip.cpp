// A button press round trip as the host makes it (load the plug-in, ufusr with a name no row
// holds, ask to unload, unload) against a bare dlopen/dlclose of the same library. A metric work
// part is open, so the entry passes its checks and looks the name up in its dispatch table. The
// ratio is the cost the entry and the host add to loading the library at all.
#include <benchmark/benchmark.h>
#include <dlfcn.h>

#include <chrono>
#include <cstdlib>

#include "NXOpen/Part.hxx"
#include "NXOpen/PartCollection.hxx"
#include "NXOpen/Session.hxx"
#include "nxhost/HostEvents.hxx"
#include "nxhost/HostSession.hxx"
#include "nxhost/PluginHost.hxx"

namespace {

const std::string& toolkitPath() {
    static const std::string path = nxhost::pluginPath("zentrikToolKits");
    return path;
}

double secondsOf(void (*work)()) {
    auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void pressUnknownButton() {
    nxhost::PressOutcome outcome = nxhost::pressButton(toolkitPath(), "NO_SUCH_BUTTON");
    if (!outcome.ran || !outcome.unloaded) std::abort();
}

// A fresh session with a new metric part as the work part.
void openWorkPart() {
    nxhost::resetSession();  // the event log would otherwise grow with every press
    NXOpen::Session::GetSession()->Parts()->NewDisplay("/tmp/press_roundtrip_bench.prt", NXOpen::BasePart::UnitsMillimeters);
}

void bareLoadAndUnload() {
    void* handle = ::dlopen(toolkitPath().c_str(), RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr) std::abort();
    ::dlclose(handle);
}

void BM_PressVersusBareLoad(benchmark::State& state) {
    ::setenv("zentrikToolKits_Dir", "/tmp", 1);
    double pressSeconds = 0;
    double bareSeconds = 0;
    openWorkPart();
    // The entry refuses without a work part; a message would mean the press stopped before the table.
    pressUnknownButton();
    if (!nxhost::eventsOf(nxhost::EventKind::Message).empty()) std::abort();
    for (auto _ : state) {
        state.PauseTiming();
        openWorkPart();
        state.ResumeTiming();
        pressSeconds += secondsOf(pressUnknownButton);
        bareSeconds += secondsOf(bareLoadAndUnload);
    }
    const double iterations = static_cast<double>(state.iterations());
    state.counters["press_us"] = pressSeconds / iterations * 1e6;
    state.counters["bare_us"] = bareSeconds / iterations * 1e6;
    state.counters["ratio"] = bareSeconds > 0 ? pressSeconds / bareSeconds : 0;
}
BENCHMARK(BM_PressVersusBareLoad)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
