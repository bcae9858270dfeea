#pragma once
// The built program as a person runs it: its command line in a folder, what it printed and how it
// ended, or left running at its prompt; the scripts written for it; the README's sessions, as a
// person types them.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cctype>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

extern char** environ;

#include "app/DemoService.h"
#include "platform/draw/Snapshot.h"
#include "support/TestPaths.h"

namespace program {

namespace fs = std::filesystem;

struct Run {
    int status = -1;
    std::string output;
};

// Runs the built program with `arguments`, in `folder` when given, through the command `launcher`
// when given (one that runs it as another user). Its settings come from the arguments only (no
// QV_* variables nor XDG_DATA_HOME but those of `variables`, NAME='value' each); `userHome` becomes
// its HOME when given. The output is stdout and stderr together, or stdout alone.
inline Run run(const std::string& arguments, const std::string& userHome = "", bool stdoutOnly = false,
               const std::string& folder = "", const std::string& launcher = "", const std::string& variables = "") {
    Run out;
    std::string command = folder.empty() ? "" : "cd '" + folder + "' && ";
    command += launcher + " env -u QV_HOME -u QV_KEYCHAIN -u QV_SERVICE_BASE -u QV_POINTS_BASE -u QV_OPEN_BASE "
               "-u QV_CLIENT_CREDENTIAL -u XDG_DATA_HOME " + variables + " ";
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

// The built program running at its interactive prompt, as a person leaves it open in a terminal:
// the test writes its standard input and reads what it prints (stdout and stderr together).
struct Running {
    pid_t pid = -1;
    int input = -1;   // its standard input
    int output = -1;  // what it prints
    std::string printed;

    // Reads until it has printed `text` (true), or until it closed its output without (false).
    bool waitFor(const std::string& text) {
        char buffer[4096];
        while (printed.find(text) == std::string::npos) {
            const ssize_t n = ::read(output, buffer, sizeof buffer);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) return false;
            printed.append(buffer, size_t(n));
        }
        return true;
    }
    // Types each line at its prompt at once, as a person pastes them; false when they could not
    // all be written.
    bool enter(const std::vector<std::string>& lines) {
        std::string typed;
        for (const auto& line : lines) typed += line + "\n";
        for (size_t at = 0; at < typed.size();) {
            const ssize_t n = ::write(input, typed.data() + at, typed.size() - at);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) return false;
            at += size_t(n);
        }
        return true;
    }
    // Types `quit` and waits for it to end: its exit status, or -1.
    int quit() {
        const std::string line = "quit\n";
        if (::write(input, line.data(), line.size()) != ssize_t(line.size())) return -1;
        return end();
    }
    // Waits for it to end (its input closed first): its exit status, or -1 when a signal ended it.
    int end() {
        if (input >= 0) ::close(input);
        input = -1;
        int status = 0;
        if (::waitpid(pid, &status, 0) != pid) return -1;
        if (output >= 0) ::close(output);
        output = -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
};

// Reads what each of the programs prints, side by side (none waits on a full pipe while another
// is read), until each has closed its output; with a guard (seconds, against a hang, not a
// measure), no longer than that: then each that has not closed its output is killed (SIGKILL),
// and the guard says so (false).
inline bool readToEnd(std::vector<Running>& runs, double guardSeconds = -1) {
    const auto from = std::chrono::steady_clock::now();
    for (;;) {
        std::vector<pollfd> open;
        for (const auto& r : runs) {
            if (r.output >= 0) open.push_back({r.output, POLLIN, 0});
        }
        if (open.empty()) return true;
        int wait = -1;
        if (guardSeconds >= 0) {
            const double left = guardSeconds - std::chrono::duration<double>(std::chrono::steady_clock::now() - from).count();
            if (left <= 0) {
                for (auto& r : runs) {
                    if (r.output >= 0) ::kill(r.pid, SIGKILL);
                }
                return false;
            }
            wait = int(left * 1000) + 1;
        }
        if (::poll(open.data(), open.size(), wait) < 0 && errno != EINTR) return false;
        for (auto& r : runs) {
            const auto ready = std::find_if(open.begin(), open.end(), [&](const pollfd& p) { return p.fd == r.output; });
            if (ready == open.end() || ready->revents == 0) continue;
            char buffer[4096];
            const ssize_t n = ::read(r.output, buffer, sizeof buffer);
            if (n > 0) {
                r.printed.append(buffer, size_t(n));
            } else if (n == 0 || errno != EINTR) {
                ::close(r.output);
                r.output = -1;
            }
        }
    }
}

// Starts the built program with `arguments` (its settings from them only, as run() does) and no
// script; the process is the program itself (a signal sent to `pid` reaches it).
inline Running start(const std::vector<std::string>& arguments) {
    Running out;
    // Everything the child needs is made before the fork: after it, the child only rewires its
    // descriptors and runs the program.
    const std::string program = TestPaths::programPath();
    std::vector<std::string> args{program};
    args.insert(args.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    std::vector<char*> envp;
    for (char** e = environ; *e; ++e) {
        if (std::string_view(*e).rfind("QV_", 0) != 0) envp.push_back(*e);
    }
    envp.push_back(nullptr);
    int in[2], outPipe[2];
    if (::pipe2(in, O_CLOEXEC) != 0) return out;
    if (::pipe2(outPipe, O_CLOEXEC) != 0) {
        ::close(in[0]);
        ::close(in[1]);
        return out;
    }
    out.pid = ::fork();
    if (out.pid == 0) {
        ::dup2(in[0], STDIN_FILENO);
        ::dup2(outPipe[1], STDOUT_FILENO);
        ::dup2(outPipe[1], STDERR_FILENO);
        ::execve(program.c_str(), argv.data(), envp.data());
        ::_exit(127);
    }
    ::close(in[0]);
    ::close(outPipe[1]);
    out.input = in[1];
    out.output = outPipe[0];
    return out;
}

inline fs::path writeScript(const fs::path& path, const std::vector<std::string>& lines) {
    std::ofstream out(path);
    for (const auto& line : lines) out << line << "\n";
    return path;
}

// Every line of the README's first block after the line holding `heading`, as written.
inline std::vector<std::string> readmeBlock(const std::string& heading) {
    std::ifstream in(fs::path(TestPaths::sourceDir()) / "README.md");
    std::vector<std::string> lines;
    bool found = false, inBlock = false;
    for (std::string line; std::getline(in, line);) {
        if (!found) {
            found = line.find(heading) != std::string::npos;
            continue;
        }
        if (line.rfind("```", 0) == 0) {
            if (inBlock) break;
            inBlock = true;
        } else if (inBlock) {
            lines.push_back(line);
        }
    }
    return lines;
}

// What a line of a README block shows typed at the program's prompt.
inline constexpr std::string_view kPrompt = "qorvane> ";

// The commands of the README's first session after the line holding `heading` (by default the
// session that logs in), as a person types them.
inline std::vector<std::string> readmeSession(const std::string& heading = "A session that logs in") {
    std::vector<std::string> commands;
    for (const auto& line : readmeBlock(heading)) {
        if (line.rfind(kPrompt, 0) == 0) commands.push_back(line.substr(kPrompt.size()));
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
