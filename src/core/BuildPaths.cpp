#include "core/BuildPaths.h"

#include "qv_build_paths.h"

namespace BuildPaths {

std::string resourcesDir() { return QV_BUILD_RESOURCES_DIR; }

std::string databaseSeed() { return QV_BUILD_DATABASE_SEED; }

}  // namespace BuildPaths
