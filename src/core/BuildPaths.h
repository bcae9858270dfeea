#pragma once
// BuildPaths: where the build put what the application reads at run time. These are the only
// absolute paths compiled into the application, all in BuildPaths.cpp, so that every other unit
// compiles the same in any checkout (and the compiler cache serves a clone in another folder).
#include <string>

namespace BuildPaths {

// The read-only bundle: the checkout's resources/ folder.
std::string resourcesDir();
// The database built with the program (tools/makedb), copied to Documents on the first start.
std::string databaseSeed();

}  // namespace BuildPaths
