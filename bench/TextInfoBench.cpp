// `nxhost info` of a part holding a 3D text of 64 characters, made by the 3D text command on a plate
// and extruded: the description of every face, edge and vertex, each face with a point that picks
// it. Reports the time of the description alone, and of `nxhost info` on the saved part as a user
// runs it (start-up and loading included).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "NXOpen/BodyCollection.hxx"
#include "NXOpen/Part.hxx"
#include "NXOpen/PartCollection.hxx"
#include "NXOpen/Session.hxx"
#include "nxhost/HostSession.hxx"
#include "nxhost/ModelFactory.hxx"
#include "nxhost/PluginHost.hxx"
#include "nxhost/ScriptedUser.hxx"
#include "RunnerProcess.hxx"

namespace {

constexpr char kText[] = "Zentrik 3D text bench: 64 characters of Latin letters, digit 0-9";
constexpr char kPartFile[] = "/tmp/text_info_bench.prt";

// A fresh session with a work part holding the plate and the extruded text.
NXOpen::Part& partWithText() {
    nxhost::resetSession();
    std::filesystem::remove(kPartFile);
    NXOpen::Part* part = NXOpen::Session::GetSession()->Parts()->NewDisplay(kPartFile, NXOpen::BasePart::UnitsMillimeters);
    nxhost::createBlock(*part, NXOpen::Point3d(0, 0, 0), 100, 50, 20);
    nxhost::user()
        .set("stringText", kText)
        .set("stringSize", "1.5")
        .select("selection0", {"face@50,25,20"})
        .set("stringHeight", "0.5")
        .ok();
    if (!nxhost::pressButton(nxhost::pluginPath("zentrikToolKits"), "ZENTRIK_3DTEXT_BTN").ran) std::abort();
    return *part;
}

void BM_InfoOfA64CharacterText(benchmark::State& state) {
    static_assert(sizeof(kText) == 65, "the bench's text has 64 characters");
    ::setenv("zentrikToolKits_Dir", ZENTRIK_SHIPPED_INSTALL_DIR, 1);
    NXOpen::Part& part = partWithText();
    if (part.Bodies()->ToArray().size() < 60) std::abort();  // the plate and the letters
    double seconds = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(nxhost::describePart(part));
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    part.Save();
    nxhost::resetSession();
    std::vector<double> processSeconds;
    for (int run = 0; run < 3; ++run) processSeconds.push_back(zentrik::bench::runRunner({"info", kPartFile}).seconds);
    state.counters["info_s"] = seconds / static_cast<double>(state.iterations());
    state.counters["runner_info_s"] = zentrik::bench::median(processSeconds);
}
BENCHMARK(BM_InfoOfA64CharacterText)->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
