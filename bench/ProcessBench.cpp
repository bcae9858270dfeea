// Start-up and memory, on the program itself.
//   Start-up: `qorvane --script` of a script that only waits for the home pane (`dismiss`: the
//   start advert is waited for on the script's own clock), in a home that has been through its
//   first start, to the home pane drawn (--shot) and, apart, to the home pane laid out; against
//   starting and ending a trivial process.
//   Memory: the peak resident size of a scripted walk through the flight and hotel roads.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "bench/Figures.h"
#include "support/TestPaths.h"

extern char** environ;

namespace {

struct ProcessRun {
    double seconds = 0;
    int status = -1;
};

// Runs a program to its end, its output thrown away.
ProcessRun runProgram(const std::vector<std::string>& args) {
    std::vector<char*> argv;
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    ProcessRun run;
    auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) == 0) {
        int status = 0;
        if (waitpid(pid, &status, 0) == pid) run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    posix_spawn_file_actions_destroy(&actions);
    return run;
}

std::string freshHome(const std::string& name) {
    auto dir = std::filesystem::temp_directory_path() / ("qv-bench-" + name + "-" + std::to_string(getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir.string();
}

std::string benchScript(const std::string& name) { return TestPaths::sourceDir() + "/bench/scripts/" + name; }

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

// The peak is read by /usr/bin/time, which forks the program from its own small process: a child
// spawned from this one would count this process's pages (the suite holds large lists) in its
// peak.
void roadsMemory(benchmark::State& state) {
    double peak = 0;
    for (auto _ : state) {
        const std::string home = freshHome("roads");
        const std::string report = home + ".peak";
        ProcessRun run = runProgram({"/usr/bin/time", "-f", "%M", "-o", report, TestPaths::programPath(), "--home", home,
                                     "--script", benchScript("roads.qvs")});
        state.SetIterationTime(run.seconds);
        if (run.status != 0) state.SkipWithError("the walk failed");
        std::ifstream in(report);
        double kilobytes = 0;
        if (!(in >> kilobytes)) state.SkipWithError("no peak reported");
        peak = std::max(peak, kilobytes / 1024.0);
        std::filesystem::remove_all(home);
        std::filesystem::remove(report);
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
