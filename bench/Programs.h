#pragma once
// Runs of whole programs for the figures taken on the program itself (ProcessBench.cpp,
// LongReplyBench.cpp): the program is started, waited for, and its wall time and status kept.
#include <string>
#include <vector>

namespace bench {

struct ProcessRun {
    double seconds = 0;
    int status = -1;
};

// Runs a program to its end; what it prints goes to `output` (a file), or is thrown away.
ProcessRun runProgram(const std::vector<std::string>& args, const std::string& output = "");
// An empty folder of its own under the temporary folder, for a program's home.
std::string freshHome(const std::string& name);
// A script of bench/scripts/.
std::string benchScript(const std::string& name);
// The peak resident size of a run of `args`, in MB, read by /usr/bin/time, which forks the program
// from its own small process (a child spawned from this one would count this process's pages in
// its peak); negative when none was reported. The run's wall time and status in `run`.
double peakOfRun(const std::vector<std::string>& args, ProcessRun& run, const std::string& output = "");

}  // namespace bench
