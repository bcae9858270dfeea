#pragma once
// The figures the suite prints. Each bench source registers its Google Benchmark cases and says
// which figures they make: a ratio of a case against its floor measured in the same run, a value
// of its own (milliseconds of main-thread work, a peak size), or a counter a case reports. After
// the run every figure is printed as one line
//     figure <name> <value> <unit>    (<how it was made>)
// from the median over the repetitions. The targets live in tools/check-bench, not here.
#include <string>

namespace bench {

// Which of a case's times a figure reads: wall time, or the CPU time of the thread that ran it
// (the main thread: waits for the network are not counted).
enum class TimeKind { Real, Cpu };

// subject / floor, each the median time per iteration.
void ratioFigure(const std::string& figure, const std::string& subject, const std::string& floor,
                 TimeKind kind = TimeKind::Real);
// A case's median time per iteration in milliseconds.
void millisecondsFigure(const std::string& figure, const std::string& benchmark, TimeKind kind);
// The median of a counter a case sets (state.counters[counter]).
void counterFigure(const std::string& figure, const std::string& benchmark, const std::string& counter,
                   const std::string& unit);
// subject's counter / floor's counter, medians.
void counterRatioFigure(const std::string& figure, const std::string& subject, const std::string& floor,
                        const std::string& counter);

}  // namespace bench
