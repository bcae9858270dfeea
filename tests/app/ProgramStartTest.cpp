// The program's start asked directly, without the built program, where the start needs what only
// root makes around the built program: the demo service's port taken. Here the test takes the port
// itself (a listening socket of its own) and names it to the start, as any user can; the program
// itself takes a port the system gives out, and ProgramTest runs it where the only such port is
// taken, in a network namespace of its own.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "app/ProgramStart.h"
#include "platform/automation/ScreenDriver.h"
#include "platform/foundation/Sandbox.h"
#include "support/FolderContents.h"
#include "support/SilentService.h"

namespace {

namespace fs = std::filesystem;

// A start whose demo service cannot open its port is refused with the system's reason before it
// changes anything: the port is asked before the plan is carried out (a home not there stays
// missing, and no change time moves in the case's folder, not even for a folder made and removed
// again) and before the sweep (the temporary file of a write a stopped run never ended stays in a
// used home).
TEST(ProgramStart, ADemoPortTakenRefusesTheStartBeforeAnythingIsChanged) {
    pf::ScreenDriver driver;
    const fs::path base = fs::canonical(pf::Sandbox::home());
    const harness::SilentService taken;  // the port, listened on by the test while it lives
    ASSERT_TRUE(taken.listens()) << "the test listens at 127.0.0.1";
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
        ProgramStart start({.home = home.string(), .demoPort = taken.port()});
        EXPECT_FALSE(start.start());
        EXPECT_EQ(start.refusal(), "qorvane: the demo service cannot open its port on 127.0.0.1 (Address already in use)");
        EXPECT_EQ(harness::everythingIn(folder), before);
        EXPECT_EQ(harness::changeTimesIn(folder), changed) << "changed, even for a moment";
        EXPECT_EQ(fs::exists(home / stale), c.used) << "not swept";
        EXPECT_EQ(fs::exists(home), c.used);
    }
}

}  // namespace
