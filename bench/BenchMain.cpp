// The suite's entry: runs the registered cases (five repetitions, interleaved at random so that a
// figure and its floor see the same load), shows each case's median, then prints the figures.
// Arguments are Google Benchmark's own (--benchmark_filter=signing, --benchmark_repetitions=9).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "bench/Figures.h"
#include "bench/RowsPeak.h"

namespace bench {
namespace {

struct Samples {
    std::vector<double> real, cpu;                 // seconds per iteration, one per repetition
    std::map<std::string, std::vector<double>> counters;
};

std::map<std::string, Samples>& samples() {
    static std::map<std::string, Samples> s;
    return s;
}

struct Figure {
    enum class Kind { Ratio, Milliseconds, Counter, CounterRatio } kind;
    std::string name, a, b, counter, unit;
    TimeKind time = TimeKind::Real;
};

std::vector<Figure>& figures() {
    static std::vector<Figure> f;
    return f;
}

double median(std::vector<double> v) {
    if (v.empty()) return -1;
    std::sort(v.begin(), v.end());
    size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// A case's name with its argument ("screen/hotel-load-more/1000").
std::string keyOf(const benchmark::BenchmarkReporter::Run& run) {
    return run.run_name.args.empty() ? run.run_name.function_name
                                     : run.run_name.function_name + "/" + run.run_name.args;
}

// Keeps every repetition for the figures; shows only the medians.
class FigureReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        std::vector<Run> shown;
        for (const auto& run : runs) {
            if (run.error_occurred) {
                std::fprintf(stderr, "bench: %s failed: %s\n", keyOf(run).c_str(),
                             run.error_message.c_str());
                continue;
            }
            if (run.run_type == Run::RT_Iteration) {
                auto& s = samples()[keyOf(run)];
                double n = run.iterations > 0 ? double(run.iterations) : 1;
                s.real.push_back(run.real_accumulated_time / n);
                s.cpu.push_back(run.cpu_accumulated_time / n);
                if (std::getenv("QV_BENCH_SAMPLES")) {
                    std::fprintf(stderr, "sample %s %.4f ms wall %.4f ms cpu\n", keyOf(run).c_str(),
                                 1e3 * run.real_accumulated_time / n, 1e3 * run.cpu_accumulated_time / n);
                }
                for (const auto& [name, counter] : run.counters) s.counters[name].push_back(counter.value);
                if (run.repetitions <= 1) shown.push_back(run);
            } else if (run.aggregate_name == "median") {
                shown.push_back(run);
            }
        }
        if (!shown.empty()) ConsoleReporter::ReportRuns(shown);
    }
};

double timeOf(const std::string& name, TimeKind kind) {
    auto it = samples().find(name);
    if (it == samples().end()) return -1;
    return median(kind == TimeKind::Real ? it->second.real : it->second.cpu);
}

double counterOf(const std::string& name, const std::string& counter) {
    auto it = samples().find(name);
    if (it == samples().end()) return -1;
    auto c = it->second.counters.find(counter);
    return c == it->second.counters.end() ? -1 : median(c->second);
}

const char* kindName(TimeKind kind) { return kind == TimeKind::Real ? "wall" : "main-thread CPU"; }

void printFigures() {
    std::printf("\n");
    for (const auto& f : figures()) {
        switch (f.kind) {
        case Figure::Kind::Ratio: {
            double a = timeOf(f.a, f.time), b = timeOf(f.b, f.time);
            if (a < 0 || b <= 0) continue;
            std::printf("figure %-34s %8.3f x     (%s %.4g ms / %s %.4g ms, %s)\n", f.name.c_str(), a / b,
                        f.a.c_str(), a * 1e3, f.b.c_str(), b * 1e3, kindName(f.time));
            break;
        }
        case Figure::Kind::Milliseconds: {
            double a = timeOf(f.a, f.time);
            if (a < 0) continue;
            std::printf("figure %-34s %8.3f ms    (%s, %s)\n", f.name.c_str(), a * 1e3, f.a.c_str(), kindName(f.time));
            break;
        }
        case Figure::Kind::Counter: {
            double a = counterOf(f.a, f.counter);
            if (a < 0) continue;
            std::printf("figure %-34s %8.3f %-5s (%s, %s)\n", f.name.c_str(), a, f.unit.c_str(), f.a.c_str(),
                        f.counter.c_str());
            break;
        }
        case Figure::Kind::CounterRatio: {
            double a = counterOf(f.a, f.counter), b = counterOf(f.b, f.counter);
            if (a < 0 || b <= 0) continue;
            std::printf("figure %-34s %8.3f x     (%s %.4g / %s %.4g, %s)\n", f.name.c_str(), a / b, f.a.c_str(), a,
                        f.b.c_str(), b, f.counter.c_str());
            break;
        }
        }
    }
    std::fflush(stdout);
}

}  // namespace

void ratioFigure(const std::string& figure, const std::string& subject, const std::string& floor, TimeKind kind) {
    figures().push_back({Figure::Kind::Ratio, figure, subject, floor, "", "", kind});
}

void millisecondsFigure(const std::string& figure, const std::string& benchmark, TimeKind kind) {
    figures().push_back({Figure::Kind::Milliseconds, figure, benchmark, "", "", "", kind});
}

void counterFigure(const std::string& figure, const std::string& benchmark, const std::string& counter,
                   const std::string& unit) {
    figures().push_back({Figure::Kind::Counter, figure, benchmark, "", counter, unit});
}

void counterRatioFigure(const std::string& figure, const std::string& subject, const std::string& floor,
                        const std::string& counter) {
    figures().push_back({Figure::Kind::CounterRatio, figure, subject, floor, counter, ""});
}

}  // namespace bench

int main(int argc, char** argv) {
    if (argc == 4 && std::string(argv[1]) == bench::kRowsPeakArgument) {
        return bench::runRowsPeak(argv[2], size_t(std::strtoul(argv[3], nullptr, 10)));
    }
    if (argc == 4 && std::string(argv[1]) == bench::kLongReplyArgument) {
        return bench::runLongReply(argv[2], size_t(std::strtoul(argv[3], nullptr, 10)));
    }
    // Defaults first: the caller's own flags come later and win.
    std::vector<char*> args{argv[0]};
    std::string repetitions = "--benchmark_repetitions=5";
    std::string interleave = "--benchmark_enable_random_interleaving=true";
    args.push_back(repetitions.data());
    args.push_back(interleave.data());
    for (int i = 1; i < argc; ++i) args.push_back(argv[i]);
    int count = int(args.size());
    benchmark::Initialize(&count, args.data());
    if (benchmark::ReportUnrecognizedArguments(count, args.data())) return 1;
    bench::FigureReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    bench::printFigures();
    benchmark::Shutdown();
    return 0;
}
