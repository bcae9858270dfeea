#pragma once
// The fuzz targets run the application's own code in a home and keychain of their own, made once
// per process in a temporary folder, so nothing of the machine's user is read or written.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/foundation/Clock.h"
#include "platform/foundation/Reset.h"

namespace fuzzhome {

// Makes the home and the keychain folder and points the application at them ($QV_HOME and
// $QV_KEYCHAIN are what a reset goes back to). Returns the home.
inline const std::string& prepare() {
    static const std::string home = [] {
        // Memory-backed when the machine has it: the stores sync every file they write.
        std::error_code ec;
        std::string folder = std::filesystem::is_directory("/dev/shm", ec) ? std::string("/dev/shm")
                                                                          : std::filesystem::temp_directory_path().string();
        std::string base = folder + "/qv-fuzz-XXXXXX";
        std::string made = ::mkdtemp(base.data()) ? base : std::string("/tmp/qv-fuzz-fallback");
        static std::string root = made;
        std::atexit([] {
            std::error_code ec;
            std::filesystem::remove_all(root, ec);
        });
        std::filesystem::create_directories(made + "/home");
        std::filesystem::create_directories(made + "/keychain");
        ::setenv("QV_HOME", (made + "/home").c_str(), 1);
        ::setenv("QV_KEYCHAIN", (made + "/keychain").c_str(), 1);
        pf::resetAll();
        pf::Clock::useVirtual();
        return made + "/home";
    }();
    return home;
}

}  // namespace fuzzhome
