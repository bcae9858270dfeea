#pragma once
// A socket file left at a path, as a program that bound it there and ended leaves one. A socket's
// address holds about a hundred bytes, less than a path under a long TMPDIR: the socket is bound by
// its last name from inside its folder, as the program binds its own, in a process of its own so
// that the test's working folder stays where it is.
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>

namespace harness {

// True when a socket file of this user's now stands at `path` (its folder there already).
inline bool leaveSocketFile(const std::filesystem::path& path) {
    const std::string name = path.filename().string();
    const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
    const pid_t child = ::fork();
    if (child == 0) {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        if (::chdir(folder.c_str()) != 0 || name.empty() || name.size() >= sizeof address.sun_path) ::_exit(1);
        name.copy(address.sun_path, name.size());
        const int made = ::socket(AF_UNIX, SOCK_STREAM, 0);
        ::_exit(made >= 0 && ::bind(made, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0 ? 0 : 1);
    }
    int status = 0;
    return child > 0 && ::waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace harness
