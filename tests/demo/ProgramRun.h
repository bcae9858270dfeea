#pragma once
// The built program as a person runs it: its command line in a folder, what it printed and how it
// ended; the scripts written for it; the README's sessions, as a person types them.
#include <sys/wait.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/DemoService.h"
#include "platform/draw/Snapshot.h"
#include "support/TestPaths.h"

namespace program {

namespace fs = std::filesystem;

struct Run {
    int status = -1;
    std::string output;
};

// Runs the built program with `arguments`, in `folder` when given. Its settings come from the
// arguments only (no QV_* variables); `userHome` becomes its HOME when given. The output is stdout
// and stderr together, or stdout alone.
inline Run run(const std::string& arguments, const std::string& userHome = "", bool stdoutOnly = false,
               const std::string& folder = "") {
    Run out;
    std::string command = folder.empty() ? "" : "cd '" + folder + "' && ";
    command += "env -u QV_HOME -u QV_KEYCHAIN -u QV_SERVICE_BASE -u QV_POINTS_BASE -u QV_OPEN_BASE "
               "-u QV_CLIENT_CREDENTIAL ";
    if (!userHome.empty()) command += "HOME='" + userHome + "' ";
    command += std::string("'") + TestPaths::programPath() + "' " + arguments + (stdoutOnly ? " 2>/dev/null" : " 2>&1") +
               " </dev/null";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return out;
    char buffer[4096];
    size_t n;
    while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) out.output.append(buffer, n);
    const int status = pclose(pipe);
    out.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return out;
}

inline fs::path writeScript(const fs::path& path, const std::vector<std::string>& lines) {
    std::ofstream out(path);
    for (const auto& line : lines) out << line << "\n";
    return path;
}

// The commands of the README's first session after the line holding `heading` (by default the
// session that logs in), as a person types them.
inline std::vector<std::string> readmeSession(const std::string& heading = "A session that logs in") {
    std::ifstream in(fs::path(TestPaths::sourceDir()) / "README.md");
    std::vector<std::string> commands;
    bool found = false, inBlock = false;
    for (std::string line; std::getline(in, line);) {
        if (!found) {
            found = line.find(heading) != std::string::npos;
            continue;
        }
        if (line.rfind("```", 0) == 0) {
            if (inBlock) break;
            inBlock = true;
        } else if (inBlock && line.rfind("qorvane> ", 0) == 0) {
            commands.push_back(line.substr(9));
        }
    }
    return commands;
}

// The home pane's points label of the demo member, as `screen` prints it.
inline std::string memberPoints() { return "\"" + std::to_string(DemoService::kStartPoints) + "\" id=scoreLabel"; }

// Colours in the picture, up to `limit`.
inline size_t distinctColours(const pf::Bitmap& picture, size_t limit) {
    std::vector<uint32_t> seen;
    for (int y = 0; y < picture.height; y += 3) {
        for (int x = 0; x < picture.width; x += 3) {
            uint32_t p = picture.pixel(x, y);
            if (std::find(seen.begin(), seen.end(), p) == seen.end()) seen.push_back(p);
            if (seen.size() >= limit) return seen.size();
        }
    }
    return seen.size();
}

// A name a test case may carry: every character but letters and digits becomes "_" (as CMake's
// MAKE_C_IDENTIFIER, which names the CTest cases after the same files).
inline std::string caseName(const std::string& text) {
    std::string out = text;
    for (auto& c : out) {
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    }
    if (!out.empty() && std::isdigit(static_cast<unsigned char>(out.front()))) out.insert(out.begin(), '_');
    return out;
}

}  // namespace program
