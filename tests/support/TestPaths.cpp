#include "support/TestPaths.h"

#include "qv_build_paths.h"

namespace TestPaths {

std::string sourceDir() { return QV_BUILD_SOURCE_DIR; }

std::string programPath() { return QV_BUILD_PROGRAM; }

std::string demoScriptsDir() { return std::string(QV_BUILD_SOURCE_DIR) + "/tests/demo"; }

}  // namespace TestPaths
