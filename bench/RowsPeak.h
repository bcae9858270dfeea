#pragma once
// The memory a list takes per row (MemoryBench.cpp): the suite's program is started again on its
// own to show one list with a given number of rows, prints its peaks and ends.
#include <cstddef>
#include <string>

namespace bench {

// The argument that makes the program such a run: `qv_bench --rows-peak <hotel|flight> <rows>`.
constexpr const char* kRowsPeakArgument = "--rows-peak";
// Shows the list, loads and uses it, and prints "load_kb <peak of the load>" and
// "list_kb <peak of the list in use>" (resident sizes in KB); the exit status says whether the
// list showed its rows.
int runRowsPeak(const std::string& list, size_t rows);

}  // namespace bench
