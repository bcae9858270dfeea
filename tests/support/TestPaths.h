#pragma once
// TestPaths: where the tests find the checkout and the built program. The absolute paths live in
// TestPaths.cpp only, so every test unit compiles the same in any checkout.
#include <string>

namespace TestPaths {

// The checkout's root folder.
std::string sourceDir();
// The built program (qorvane).
std::string programPath();
// tests/demo: the demo scripts.
std::string demoScriptsDir();

}  // namespace TestPaths
