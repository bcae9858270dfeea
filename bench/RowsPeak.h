#pragma once
// The memory a list takes per row (MemoryBench.cpp) and what one long reply costs a list
// (LongReplyBench.cpp): the suite's program is started again on its own to show one list with a
// given number of rows, prints its peaks and ends.
#include <cstddef>
#include <functional>
#include <string>

namespace bench {

// Runs this program on its own as `<argument> <list> <rows>`; each "name value" line it prints
// goes to `heard`. False when it did not end with status 0.
bool runOnItsOwn(const char* argument, const std::string& list, size_t rows,
                 const std::function<void(const std::string& name, double value)>& heard);
// A size of /proc/self/status in KB: "VmHWM:" the peak resident size since the process started
// or the peak was last reset, "VmRSS:" the resident size now.
long statusKilobytes(const char* field);

// The argument that makes the program such a run: `qv_bench --rows-peak <hotel|flight> <rows>`.
constexpr const char* kRowsPeakArgument = "--rows-peak";
// Shows the list, loads and uses it, and prints "load_kb <peak of the load>" and
// "list_kb <peak of the list in use>" (resident sizes in KB); the exit status says whether the
// list showed its rows.
int runRowsPeak(const std::string& list, size_t rows);

// The run of one list opened with one reply (LongReplyBench.cpp):
// `qv_bench --long-reply <list> <elements>` (0: as many as come near the reply budget); prints "reply_bytes", "peak_kb" (the peak resident
// size beyond the program's before the screen opened), "hwm_kb" (the process's peak) and "ms"
// (wall, the screen pushed to its rows shown); the exit status says whether the rows showed.
constexpr const char* kLongReplyArgument = "--long-reply";
int runLongReply(const std::string& list, size_t rows);

}  // namespace bench
