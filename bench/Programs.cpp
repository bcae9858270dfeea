#include "bench/Programs.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>

#include "support/TestPaths.h"

extern char** environ;

namespace bench {

ProcessRun runProgram(const std::vector<std::string>& args, const std::string& output) {
    std::vector<char*> argv;
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    const char* out = output.empty() ? "/dev/null" : output.c_str();
    posix_spawn_file_actions_addopen(&actions, 1, out, O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    ProcessRun run;
    auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) == 0) {
        int status = 0;
        if (waitpid(pid, &status, 0) == pid) run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    posix_spawn_file_actions_destroy(&actions);
    return run;
}

std::string freshHome(const std::string& name) {
    auto dir = std::filesystem::temp_directory_path() / ("qv-bench-" + name + "-" + std::to_string(getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir.string();
}

std::string benchScript(const std::string& name) { return TestPaths::sourceDir() + "/bench/scripts/" + name; }

double peakOfRun(const std::vector<std::string>& args, ProcessRun& run, const std::string& output) {
    const std::string report = freshHome("peak") + "/peak";
    std::vector<std::string> timed{"/usr/bin/time", "-f", "%M", "-o", report};
    timed.insert(timed.end(), args.begin(), args.end());
    run = runProgram(timed, output);
    std::ifstream in(report);
    double kilobytes = -1;
    if (!(in >> kilobytes)) kilobytes = -1;
    std::filesystem::remove_all(std::filesystem::path(report).parent_path());
    return kilobytes < 0 ? -1 : kilobytes / 1024.0;
}

}  // namespace bench
