// The program's start asked directly, without the built program, where the start needs what only
// root makes around the built program: the demo service's port taken. Here the test takes the port
// itself (a listening socket of its own) and names it to the start, as any user can; the program
// itself takes a port the system gives out, and ProgramTest runs it where the only such port is
// taken, in a network namespace of its own.
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "app/ProgramStart.h"
#include "platform/automation/ScreenDriver.h"
#include "platform/foundation/Sandbox.h"
#include "support/FolderContents.h"

namespace {

namespace fs = std::filesystem;

// A port of 127.0.0.1 the test listens on while it lives.
struct TakenPort {
    int socket = -1;
    int port = 0;
    TakenPort() {
        socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        if (socket >= 0 && ::bind(socket, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
            ::listen(socket, 1) == 0 && ::getsockname(socket, reinterpret_cast<sockaddr*>(&address), &length) == 0) {
            port = ntohs(address.sin_port);
        }
    }
    ~TakenPort() {
        if (socket >= 0) ::close(socket);
    }
    TakenPort(const TakenPort&) = delete;
    TakenPort& operator=(const TakenPort&) = delete;
};

// A start whose demo service cannot open its port is refused with the system's reason before it
// changes anything: the port is asked before the plan is carried out (a home not there stays
// missing, and no change time moves in the case's folder, not even for a folder made and removed
// again) and before the sweep (the temporary file of a write a stopped run never ended stays in a
// used home).
TEST(ProgramStart, ADemoPortTakenRefusesTheStartBeforeAnythingIsChanged) {
    pf::ScreenDriver driver;
    const fs::path base = fs::canonical(pf::Sandbox::home());
    const TakenPort taken;
    ASSERT_GT(taken.port, 0) << "the test listens at 127.0.0.1";
    pid_t ended = ::fork();
    if (ended == 0) ::_exit(0);
    ::waitpid(ended, nullptr, 0);
    const std::string stale = "demo-service.json.tmp-" + std::to_string(ended) + "-1";
    const struct {
        const char* name;
        bool used;  // a home as a start leaves it, with the stale temporary file; else none yet
    } cases[] = {{"a used home", true}, {"no home yet", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path folder = base / std::to_string(&c - cases), home = folder / "home";
        fs::create_directories(folder);
        if (c.used) {
            for (const char* inner : {"sandbox/Documents", "sandbox/Library/Caches/ImageCache", "sandbox/Library/Preferences",
                                      "sandbox/tmp", "keychain"}) {
                fs::create_directories(home / inner);
            }
            std::ofstream(home / stale) << "{";
            for (const auto& entry : fs::recursive_directory_iterator(home)) {
                if (entry.is_directory()) fs::permissions(entry.path(), fs::perms::owner_all);
            }
            fs::permissions(home, fs::perms::owner_all);
        }
        const auto before = harness::everythingIn(folder);
        const auto changed = harness::changeTimesIn(folder);
        ProgramStart start({.home = home.string(), .demoPort = taken.port});
        EXPECT_FALSE(start.start());
        EXPECT_EQ(start.refusal(), "qorvane: the demo service cannot open its port on 127.0.0.1 (Address already in use)");
        EXPECT_EQ(harness::everythingIn(folder), before);
        EXPECT_EQ(harness::changeTimesIn(folder), changed) << "changed, even for a moment";
        EXPECT_EQ(fs::exists(home / stale), c.used) << "not swept";
        EXPECT_EQ(fs::exists(home), c.used);
    }
}

}  // namespace
