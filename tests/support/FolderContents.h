#pragma once
// Everything in a folder as a test can see it, to hold a change that must change nothing: each path
// under it with its kind and mode, its owner, its size and modification time to the nanosecond, and
// a file's content.
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace harness {

inline std::vector<std::string> everythingIn(const std::filesystem::path& folder) {
    namespace fs = std::filesystem;
    std::vector<std::string> out;
    for (const auto& entry : fs::recursive_directory_iterator(folder, fs::directory_options::skip_permission_denied)) {
        struct stat st {};
        ::lstat(entry.path().c_str(), &st);
        std::string line = entry.path().lexically_relative(folder).string() + " mode " + std::to_string(st.st_mode) + " uid " +
                           std::to_string(st.st_uid) + " size " + std::to_string(st.st_size) + " modified " +
                           std::to_string(st.st_mtim.tv_sec) + "." + std::to_string(st.st_mtim.tv_nsec);
        if (S_ISREG(st.st_mode)) {
            std::ifstream in(entry.path(), std::ios::binary);
            line += " " + std::string(std::istreambuf_iterator<char>(in), {});
        }
        out.push_back(std::move(line));
    }
    std::sort(out.begin(), out.end());
    return out;
}

// The change time of the folder and of each path under it, to the nanosecond: what a change put back
// (a file made and removed again, a mode given and taken back, times restored) still shows there.
inline std::vector<std::string> changeTimesIn(const std::filesystem::path& folder) {
    namespace fs = std::filesystem;
    std::vector<std::string> out;
    const auto add = [&](const fs::path& path) {
        struct stat st {};
        ::lstat(path.c_str(), &st);
        out.push_back(path.lexically_relative(folder).string() + " changed " + std::to_string(st.st_ctim.tv_sec) + "." +
                      std::to_string(st.st_ctim.tv_nsec));
    };
    add(folder);
    for (const auto& entry : fs::recursive_directory_iterator(folder, fs::directory_options::skip_permission_denied)) {
        add(entry.path());
    }
    std::sort(out.begin(), out.end());
    return out;
}

}  // namespace harness
