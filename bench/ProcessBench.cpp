// Start-up and memory, on the program itself.
//   Start-up: `qorvane --script` of a script that only waits for the home pane (`dismiss`: the
//   start advert is waited for on the script's own clock), in a home that has been through its
//   first start, to the home pane drawn (--shot) and, apart, to the home pane laid out; against
//   starting and ending a trivial process.
//   Memory: the peak resident size of a scripted walk through the flight and hotel roads.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include "bench/Figures.h"
#include "bench/Programs.h"
#include "support/TestPaths.h"

namespace {

using bench::benchScript;
using bench::freshHome;
using bench::ProcessRun;
using bench::runProgram;

void startUp(benchmark::State& state, bool drawn) {
    const std::string home = freshHome(drawn ? "drawn" : "start");
    // The first start goes through the launch guide; the figure is a later start.
    ProcessRun first = runProgram({TestPaths::programPath(), "--home", home, "--script", benchScript("home.qvs")});
    if (first.status != 0) state.SkipWithError("the first start failed");
    std::vector<std::string> args{TestPaths::programPath(), "--home", home, "--script", benchScript("home.qvs")};
    if (drawn) {
        args.push_back("--shot");
        args.push_back(home + "/home.png");
    }
    for (auto _ : state) {
        ProcessRun run = runProgram(args);
        state.SetIterationTime(run.seconds);
        if (run.status != 0) state.SkipWithError("the program failed");
    }
    std::filesystem::remove_all(home);
}

void trivialProcess(benchmark::State& state) {
    for (auto _ : state) {
        ProcessRun run = runProgram({"/bin/true"});
        state.SetIterationTime(run.seconds);
    }
}

// The peak is read by /usr/bin/time (bench::peakOfRun).
void roadsMemory(benchmark::State& state) {
    double peak = 0;
    for (auto _ : state) {
        const std::string home = freshHome("roads");
        ProcessRun run;
        const double mb = bench::peakOfRun({TestPaths::programPath(), "--home", home, "--script", benchScript("roads.qvs")}, run);
        state.SetIterationTime(run.seconds);
        if (run.status != 0) state.SkipWithError("the walk failed");
        if (mb < 0) state.SkipWithError("no peak reported");
        peak = std::max(peak, mb);
        std::filesystem::remove_all(home);
    }
    state.counters["peak_mb"] = peak;
}

const bool kProcessRegistered = [] {
    benchmark::RegisterBenchmark("startup/program-drawn", [](benchmark::State& s) { startUp(s, true); })
        ->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("startup/program-laid-out", [](benchmark::State& s) { startUp(s, false); })
        ->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("startup/trivial-process", trivialProcess)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("memory/roads", roadsMemory)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
    bench::millisecondsFigure("start-up-drawn-ms", "startup/program-drawn", bench::TimeKind::Real);
    bench::ratioFigure("start-up-drawn", "startup/program-drawn", "startup/trivial-process");
    bench::millisecondsFigure("start-up-laid-out-ms", "startup/program-laid-out", bench::TimeKind::Real);
    bench::ratioFigure("start-up-laid-out", "startup/program-laid-out", "startup/trivial-process");
    bench::counterFigure("memory-roads-peak", "memory/roads", "peak_mb", "MB");
    return true;
}();

}  // namespace
