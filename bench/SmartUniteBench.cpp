// Smart unite of N blocks in a row, each touching the next, against the same N-1 fuses done
// directly on the kernel; and of N blocks in a staggered row that touch nowhere, against the kernel's
// distance measurement of every pair, which is what deciding them by measuring alone costs. The
// command's own cost is the press that unites less the same press cancelled (loading the plug-in,
// the dialog and the scripted selection of N bodies); the ratio is that cost over the kernel's.
#include <benchmark/benchmark.h>

#include <BRepAlgoAPI_Fuse.hxx>
#include <BRepExtrema_DistShapeShape.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <TopTools_ListOfShape.hxx>

#include <chrono>
#include <cstdlib>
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

namespace {

constexpr double kBlockSize = 10.0;
constexpr double kTolerance = 0.01;  // a new part's modelling distance tolerance, which the dialog starts with

template <typename Work>
double secondsOf(Work&& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Where block i stands: in a row, each touching the next, or staggered, a gap between neighbours
// and every other one raised.
enum class Layout { Touching, Staggered };

gp_Pnt cornerOf(Layout layout, int i) {
    if (layout == Layout::Touching) return gp_Pnt(kBlockSize * i, 0, 0);
    return gp_Pnt((kBlockSize + 2.0) * i, 0, (i % 2) * kBlockSize / 2);
}

// A fresh session with a work part of n blocks, and the user selecting all of them.
NXOpen::Part& rowOfBlocks(int n, Layout layout) {
    nxhost::resetSession();
    NXOpen::Part* part = NXOpen::Session::GetSession()->Parts()->NewDisplay("/tmp/smart_unite_bench.prt",
                                                                           NXOpen::BasePart::UnitsMillimeters);
    std::vector<std::string> picks;
    for (int i = 0; i < n; ++i) {
        const gp_Pnt corner = cornerOf(layout, i);
        nxhost::createBlock(*part, NXOpen::Point3d(corner.X(), corner.Y(), corner.Z()), kBlockSize, kBlockSize, kBlockSize);
        picks.push_back("body:" + std::to_string(i));
    }
    nxhost::user().select("bodySelect0", picks);
    return *part;
}

double pressSmartUnite(int n, bool unite, Layout layout = Layout::Touching) {
    NXOpen::Part& part = rowOfBlocks(n, layout);
    if (unite)
        nxhost::user().ok();
    else
        nxhost::user().cancel();
    const double seconds = secondsOf([] {
        if (!nxhost::pressButton(nxhost::pluginPath("zentrikToolKits"), "ZENTRIK_SMARTUNITE_BTN").ran) std::abort();
    });
    const std::size_t expectedBodies = unite && layout == Layout::Touching ? 1 : static_cast<std::size_t>(n);
    if (part.Bodies()->ToArray().size() != expectedBodies) std::abort();
    return seconds;
}

// The same fuses as the host makes them, on the kernel alone: no tags, features or history kept.
double kernelFuses(int n) {
    std::vector<TopoDS_Shape> boxes;
    for (int i = 0; i < n; ++i)
        boxes.push_back(BRepPrimAPI_MakeBox(gp_Pnt(kBlockSize * i, 0, 0), kBlockSize, kBlockSize, kBlockSize).Shape());
    return secondsOf([&] {
        TopoDS_Shape united = boxes.front();
        for (int i = 1; i < n; ++i) {
            TopTools_ListOfShape arguments, tools;
            arguments.Append(united);
            tools.Append(boxes[static_cast<std::size_t>(i)]);
            BRepAlgoAPI_Fuse fuse;
            fuse.SetArguments(arguments);
            fuse.SetTools(tools);
            fuse.SetFuzzyValue(kTolerance);
            fuse.SetNonDestructive(Standard_True);
            fuse.Build();
            if (!fuse.IsDone()) std::abort();
            fuse.SimplifyResult();
            united = fuse.Shape();
        }
    });
}

// Every pair measured on the kernel alone, as deciding the staggered row by measuring would.
double kernelDistances(int n) {
    std::vector<TopoDS_Shape> boxes;
    for (int i = 0; i < n; ++i) boxes.push_back(BRepPrimAPI_MakeBox(cornerOf(Layout::Staggered, i), kBlockSize, kBlockSize, kBlockSize).Shape());
    return secondsOf([&] {
        for (std::size_t j = 0; j < boxes.size(); ++j)
            for (std::size_t k = j + 1; k < boxes.size(); ++k) {
                BRepExtrema_DistShapeShape measure(boxes[j], boxes[k]);
                if (!measure.IsDone() || measure.Value() <= 0.0) std::abort();
            }
    });
}

void BM_SmartUniteStaggeredVersusKernelDistances(benchmark::State& state) {
    ::setenv("zentrikToolKits_Dir", "/tmp", 1);
    const int n = static_cast<int>(state.range(0));
    double commandSeconds = 0;
    double kernelSeconds = 0;
    for (auto _ : state) {
        commandSeconds += pressSmartUnite(n, true, Layout::Staggered) - pressSmartUnite(n, false, Layout::Staggered);
        kernelSeconds += kernelDistances(n);
    }
    nxhost::resetSession();
    const double iterations = static_cast<double>(state.iterations());
    state.counters["command_ms"] = commandSeconds / iterations * 1e3;
    state.counters["kernel_ms"] = kernelSeconds / iterations * 1e3;
    state.counters["ratio"] = kernelSeconds > 0 ? commandSeconds / kernelSeconds : 0;
}
BENCHMARK(BM_SmartUniteStaggeredVersusKernelDistances)->Arg(50)->Arg(200)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_SmartUniteVersusKernelFuses(benchmark::State& state) {
    ::setenv("zentrikToolKits_Dir", "/tmp", 1);
    const int n = static_cast<int>(state.range(0));
    double commandSeconds = 0;
    double kernelSeconds = 0;
    for (auto _ : state) {
        commandSeconds += pressSmartUnite(n, true) - pressSmartUnite(n, false);
        kernelSeconds += kernelFuses(n);
    }
    nxhost::resetSession();
    const double iterations = static_cast<double>(state.iterations());
    state.counters["command_ms"] = commandSeconds / iterations * 1e3;
    state.counters["kernel_ms"] = kernelSeconds / iterations * 1e3;
    state.counters["ratio"] = kernelSeconds > 0 ? commandSeconds / kernelSeconds : 0;
}
BENCHMARK(BM_SmartUniteVersusKernelFuses)->Arg(50)->Arg(200)->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
