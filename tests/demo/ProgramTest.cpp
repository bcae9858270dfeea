// The built program: its options, its home folder and settings, the service bases it is given,
// and the README's sessions and roads as a person types them (each screen size a case of its own,
// Device/ReadmeSession.*/<size> and Device/ReadmeRoads.*/<size>, run by the CTest entries
// readme/<sizes> and readme-roads/<size>).
#include <gtest/gtest.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "ProgramRun.h"
#include "app/DemoService.h"
#include "core/BuildPaths.h"
#include "platform/automation/ScreenDriver.h"
#include "platform/draw/Snapshot.h"
#include "platform/foundation/FolderLock.h"
#include "platform/foundation/Sandbox.h"
#include "support/FakeService.h"
#include "support/FolderContents.h"
#include "support/NotMade.h"
#include "support/RootRequests.h"

namespace {

namespace fs = std::filesystem;
using harness::everythingIn;
using program::readmeSession;
using program::writeScript;

// Every case runs in a temporary folder of its own (the driver's home).
class Program : public ::testing::Test {
protected:
    pf::ScreenDriver driver;
    const fs::path base = pf::Sandbox::home();
};

// A folder the program keeps state in may be reached through a link to a folder of its user's: the
// home, the keychain and the preferences each a link here, the start runs and writes through them.
TEST_F(Program, FoldersReachedThroughLinksAreUsed) {
    const fs::path script = writeScript(base / "quit.qvs", {"quit"});
    const fs::path home = base / "home", real = base / "real";
    for (const char* folder : {"home", "keychain", "preferences"}) fs::create_directories(real / folder);
    fs::create_directory_symlink(real / "home", home);
    fs::create_directory_symlink(real / "keychain", real / "home" / "keychain");
    fs::create_directories(real / "home" / "sandbox" / "Library");
    fs::create_directory_symlink(real / "preferences", real / "home" / "sandbox" / "Library" / "Preferences");
    program::Run run = program::run("--home '" + home.string() + "' --script '" + script.string() + "'");
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_TRUE(fs::is_regular_file(real / "preferences" / "defaults.json"));
    EXPECT_FALSE(fs::is_empty(real / "keychain"));
    EXPECT_TRUE(fs::is_symlink(home));
}

// A file of another user's in a folder the program keeps its state in is never used: the member's
// preferences, kept in a folder of the member's (the preferences a link to it), log the member in at
// the next start until another user makes the file its own (by root's hand here); then the start is
// refused, naming the file, and changes nothing.
TEST_F(Program, AFileAnotherUserOwnsInTheHomeIsNeverUsed) {
    if (::geteuid() != 0) GTEST_SKIP() << "only root gives a file away";
    const fs::path login = writeScript(base / "login.qvs", readmeSession());
    const fs::path points = writeScript(base / "points.qvs", {"dismiss", "screen"});
    const fs::path home = base / "home", shared = base / "shared";
    fs::create_directories(home / "sandbox" / "Library");
    fs::create_directories(shared);
    fs::create_directory_symlink(shared, home / "sandbox" / "Library" / "Preferences");
    const std::string arguments = "--home '" + home.string() + "' --script '";
    program::Run first = program::run(arguments + login.string() + "'");
    ASSERT_EQ(first.status, 0) << first.output;
    program::Run own = program::run(arguments + points.string() + "'");
    EXPECT_EQ(own.status, 0) << own.output;
    EXPECT_NE(own.output.find(program::memberPoints()), std::string::npos) << "the member still logged in\n"
                                                                             << own.output;
    ASSERT_EQ(::chown((shared / "defaults.json").c_str(), 65534, 65534), 0);
    program::Run foreign = program::run(arguments + points.string() + "'");
    EXPECT_EQ(foreign.status, 1);
    EXPECT_EQ(foreign.output, "qorvane: " + (home / "sandbox/Library/Preferences/defaults.json").string() +
                                  " belongs to another user, in a folder the program keeps its state in; start the "
                                  "program with --home naming a folder of your own\n");
}

// Temporary files of writes that a stopped run never ended go at the next start, in every folder
// of the home (the demo state's beside the sandbox, a keychain item's, the sandbox's own); those
// of a process still running stay.
TEST_F(Program, AStartRemovesStaleTemporariesFromTheWholeHome) {
    const fs::path script = writeScript(base / "quit.qvs", {"quit"});
    const fs::path home = base / "home";
    pid_t ended = ::fork();
    if (ended == 0) ::_exit(0);
    ::waitpid(ended, nullptr, 0);
    const std::string deadTag = ".tmp-" + std::to_string(ended) + "-1";
    const fs::path stale[] = {home / ("demo-service.json" + deadTag), home / "keychain" / ("pwd.item" + deadTag),
                              home / "sandbox" / "Documents" / ("notificationarray.plist" + deadTag)};
    const fs::path kept[] = {home / ("demo-service.json.tmp-" + std::to_string(::getpid()) + "-2"),
                             home / "keychain" / "pwd.item"};
    for (const auto& file : stale) {
        fs::create_directories(file.parent_path());
        std::ofstream(file) << "x";
    }
    for (const auto& file : kept) std::ofstream(file) << "x";
    program::Run run = program::run("--home '" + home.string() + "' --script '" + script.string() + "'");
    EXPECT_EQ(run.status, 0) << run.output;
    for (const auto& file : stale) EXPECT_FALSE(fs::exists(file)) << file;
    for (const auto& file : kept) EXPECT_TRUE(fs::exists(file)) << file;
}

// One program at a time keeps a home folder. A program started on a home another one holds stops
// at once, saying so on one line that names the home and --home, with status 1, before it changes
// anything there: a fresh folder stays empty, a used home stays as it was to the byte and the
// nanosecond. The holder here is first the test itself, then a real program at its prompt; that
// program killed with SIGKILL leaves nothing that stops the next one.
TEST_F(Program, ASecondProgramOnAHeldHomeStopsBeforeItChangesAnything) {
    const fs::path script = writeScript(base / "login.qvs", readmeSession());
    const fs::path fresh = base / "fresh", used = base / "used";
    fs::create_directories(fresh);
    program::Run first = program::run("--home '" + used.string() + "' --script '" + script.string() + "'");
    ASSERT_EQ(first.status, 0) << first.output;
    ASSERT_TRUE(fs::exists(used / "demo-service.json")) << "the login is kept";
    const auto refusal = [](const fs::path& home) {
        return "qorvane: " + home.string() +
               " is held by another program: one program at a time keeps a home folder; quit the other one, or start "
               "this one with another --home DIR\n";
    };
    for (const fs::path& home : {fresh, used}) {
        SCOPED_TRACE(home);
        const auto before = everythingIn(home);
        pf::FolderLock held(home.string());
        ASSERT_TRUE(held.held()) << held.problem();
        program::Run second = program::run("--home '" + home.string() + "' --script '" + script.string() + "'");
        EXPECT_EQ(second.status, 1);
        EXPECT_EQ(second.output, refusal(home));
        EXPECT_EQ(everythingIn(home), before);
    }

    program::Running holder = program::start({"--home", used.string()});
    ASSERT_TRUE(holder.waitFor("quit to leave")) << holder.printed;
    program::Run second = program::run("--home '" + used.string() + "' --script '" + script.string() + "'");
    EXPECT_EQ(second.status, 1);
    EXPECT_EQ(second.output, refusal(used));
    EXPECT_EQ(holder.quit(), 0) << holder.printed;

    program::Running killed = program::start({"--home", used.string()});
    ASSERT_TRUE(killed.waitFor("quit to leave")) << killed.printed;
    ASSERT_EQ(::kill(killed.pid, SIGKILL), 0);
    EXPECT_EQ(killed.end(), -1) << "ended by the signal";
    const fs::path points = writeScript(base / "points.qvs", {"dismiss", "screen"});
    program::Run after = program::run("--home '" + used.string() + "' --script '" + points.string() + "'");
    EXPECT_EQ(after.status, 0) << after.output;
    EXPECT_NE(after.output.find(program::memberPoints()), std::string::npos) << "the member still logged in\n"
                                                                               << after.output;
}

// A start that is refused says why on one line and exits with 1 (2 for a script it cannot read),
// and changes nothing, not even for a moment: the home keeps its modes, its times and what it holds
// (the temporary file of a write a stopped run never ended included), a home not there stays
// missing, and no change time moves anywhere in the case's folder, whatever refuses it: an empty
// --home, a script that cannot be read (nothing there, a folder, a socket), a home that is a file,
// a home its user cannot read, the settings file (not JSON, a FIFO never waited on, a link to
// nothing, one other users can write, another user's), a descriptor limit too low for the demo
// service, a place of the home's plan (HomePlanTest holds them all; one here), a FIFO at the
// database's journal (never waited on either), the demo state a folder, the documents on a
// read-only mount, and the demo service's port, which cannot be opened where the only port the
// system gives out is taken (in a network namespace of its own; tests/app/ProgramStartTest.cpp
// takes the port itself, for any user). The program runs as a user other than root, whom no
// folder's mode keeps out, with the case's folder for its HOME (where the default home would be);
// the cases only root can make (another user's file, a mount or network namespace) are named as not
// made when not root.
TEST_F(Program, ARefusedStartSaysWhyAndLeavesTheHomeAsItWas) {
    const bool root = ::geteuid() == 0;
    const uid_t user = root ? 65534 : ::geteuid();
    const gid_t group = root ? 65534 : ::getegid();
    const std::string asUser = root ? "setpriv --reuid=65534 --regid=65534 --clear-groups" : "";
    fs::permissions(base, fs::perms::others_exec, fs::perm_options::add);  // the user reaches its cases
    pid_t ended = ::fork();
    if (ended == 0) ::_exit(0);
    ::waitpid(ended, nullptr, 0);
    // A home as a start leaves it, others reading it, with the temporary file of a write a stopped
    // run never ended and, when given, a settings file.
    const auto usedHome = [ended](const char* settings) {
        return [ended, settings](const fs::path& home) {
            for (const char* folder : {"sandbox/Documents", "sandbox/Library/Caches/ImageCache", "sandbox/Library/Preferences",
                                       "sandbox/tmp", "keychain"}) {
                fs::create_directories(home / folder);
            }
            std::ofstream(home / ("demo-service.json.tmp-" + std::to_string(ended) + "-1")) << "{";
            if (settings) std::ofstream(home / "settings.json") << settings;
            fs::permissions(home, fs::perms(0755));
            return home;
        };
    };
    // A folder of scripts beside the home.
    const auto scriptsFolder = [](const fs::path& home) {
        fs::create_directories(home.string() + "-roads");
        std::ofstream(home.string() + "-roads/first-run.qvs") << "quit\n";
        return home;
    };
    const std::string notHeld =
        ": the program keeps its files only in a home folder it can open and lock; start it with another --home DIR\n";
    const std::string badSettings = "; correct or remove it, the program does not start without it\n";
    const std::string notStarted = "; move it away or remove it, the program does not start while it is there\n";
    struct Case {
        std::string name;
        std::function<fs::path(const fs::path& home)> make;  // the home to start on, from its path
        std::string said;                                     // "@" stands for the home
        std::string launcher = "";                            // "" runs it as the user
        bool emptyHome = false;                               // started with --home ""
        std::string anotherUsers = "";                        // what of the case's folder is another user's
        bool rootOnly = false;                                // a namespace: only root makes one
        std::string more = "";                                // more options ("{home}" the home)
        int status = 1;
    };
    // In a network namespace of its own, where the system gives out one port only, and that one is
    // taken (by the launcher, which runs the program meanwhile).
    const fs::path takesThePort = writeScript(
        base / "port-taken.sh",
        {"sysctl -qw net.ipv4.ip_local_port_range='40000 40000' || exit 99",
         "exec perl -MIO::Socket::INET -e 'my $held = IO::Socket::INET->new(LocalAddr => \"127.0.0.1\", LocalPort => 40000, "
         "Listen => 1) or exit 98; my $pid = fork; exec @ARGV if $pid == 0; waitpid($pid, 0); exit($? >> 8)' \"$@\""});
    const std::string portTaken = "unshare --net sh '" + takesThePort.string() + "' " + asUser;
    const std::string inNamespace = "unshare --mount --propagation private sh -c 'mount --bind -o ro \"$0\" \"$0\" && exec "
                                    "\"$@\"' '{home}/sandbox/Documents' " + asUser;
    const std::vector<Case> cases = {
        {"an empty --home", [](const fs::path& home) { return home; }, "qorvane: an empty --home names no folder" + notHeld, "",
         true},
        // The script is opened with the options, before the home is looked at; a folder, which opens
        // as a file would and reads as nothing, is refused there too.
        {"a script that cannot be read", usedHome(nullptr), "qorvane: cannot read @.qvs (No such file or directory)\n", "",
         false, "", false, "--script '{home}.qvs'", 2},
        {"a script that cannot be read, and no home yet", [](const fs::path& home) { return home; },
         "qorvane: cannot read @.qvs (No such file or directory)\n", "", false, "", false, "--script '{home}.qvs'", 2},
        {"a folder as the script", [&](const fs::path& home) { return scriptsFolder(usedHome(nullptr)(home)); },
         "qorvane: cannot read @-roads (Is a directory)\n", "", false, "", false, "--script '{home}-roads'", 2},
        {"a folder as the script, and no home yet", scriptsFolder, "qorvane: cannot read @-roads (Is a directory)\n", "",
         false, "", false, "--script '{home}-roads'", 2},
        {"a socket as the script",
         [&](const fs::path& home) {
             usedHome(nullptr)(home);
             ::mknod((home.string() + ".sock").c_str(), S_IFSOCK | 0600, 0);
             return home;
         },
         "qorvane: cannot read @.sock (No such device or address)\n", "", false, "", false, "--script '{home}.sock'", 2},
        {"the home a file",
         [](const fs::path& home) {
             std::ofstream(home) << "kept";
             return home;
         },
         "qorvane: @ is not a folder; move it away, or start the program with --home naming a folder of your own\n"},
        {"a home its user cannot read",
         [](const fs::path& home) {
             fs::create_directories(home);
             std::ofstream(home / "kept") << "kept";
             fs::permissions(home, fs::perms(0377));
             return home;
         },
         "qorvane: @ is a folder its user cannot read, write and enter, and other users can write in (mode 0377); the "
         "program keeps its state only in folders of its user that no other user can write: chmod u+rwx,go-w @\n"},
        {"settings not JSON", usedHome(R"({"serviceBase": "https://m)"), "qorvane: @/settings.json is not a JSON object" + badSettings},
        {"settings a FIFO",
         [&](const fs::path& home) {
             usedHome(nullptr)(home);
             ::mkfifo((home / "settings.json").c_str(), 0600);
             return home;
         },
         "qorvane: @/settings.json cannot be read" + badSettings},
        {"settings a link to nothing",
         [&](const fs::path& home) {
             usedHome(nullptr)(home);
             fs::create_symlink(home / "nothing.json", home / "settings.json");
             return home;
         },
         "qorvane: @/settings.json cannot be read" + badSettings},
        {"settings other users can write",
         [&](const fs::path& home) {
             usedHome(R"({"serviceBase": "https://theirs.example.com/rest/"})")(home);
             fs::permissions(home / "settings.json", fs::perms(0666));
             return home;
         },
         "qorvane: @/settings.json can be written by other users (mode 0666): chmod go-w @/settings.json" + badSettings},
        // The settings name the service that receives the member's password: another user's are
        // never read, at the name or where a link there leads.
        {"settings a link to a file of another user",
         [&](const fs::path& home) {
             usedHome(nullptr)(home);
             std::ofstream(home.parent_path() / "theirs.json") << R"({"serviceBase": "https://theirs.example.com/rest/"})";
             fs::create_symlink(home.parent_path() / "theirs.json", home / "settings.json");
             return home;
         },
         "qorvane: @/settings.json belongs to another user" + badSettings, "", false, "theirs.json"},
        {"a low limit on a used home", usedHome(nullptr),
         "qorvane: the descriptor limit (ulimit -n) is 32, too low for the demo service and the program's requests "
         "together; it needs 64 at least\n",
         "prlimit --nofile=32 " + asUser},
        {"the home its group writes in, holding the member's pages",
         [&](const fs::path& home) {
             usedHome(nullptr)(home);
             fs::create_directories(home / "public_html");
             fs::permissions(home, fs::perms(0775));
             return home;
         },
         "qorvane: @ is a folder other users can write in (mode 0775); the program keeps its state only in folders of its "
         "user that no other user can write: chmod go-w @\n"},
        {"a FIFO at the database's journal",
         [&](const fs::path& home) {
             usedHome(nullptr)(home);
             std::ofstream(home / "sandbox/Documents/QorvaneGlobal.db") << "x";
             ::mkfifo((home / "sandbox/Documents/QorvaneGlobal.db-journal").c_str(), 0600);
             return home;
         },
         "qorvane: @/sandbox/Documents/QorvaneGlobal.db-journal is a FIFO, not the database's file" + notStarted},
        {"the demo state a folder",
         [&](const fs::path& home) {
             usedHome(nullptr)(home);
             fs::create_directories(home / "demo-service.json");
             std::ofstream(home / "demo-service.json/kept") << "kept";
             return home;
         },
         "qorvane: @/demo-service.json is a folder, not the demo service's state" + notStarted},
        // Whether a user may write in a folder is the system's answer, not the folder's mode.
        {"the documents on a read-only mount", usedHome(nullptr),
         "qorvane: @/sandbox/Documents is not a folder its user can write in (Read-only file system); start the program "
         "with --home naming a folder of your own\n",
         inNamespace, false, "", true},
        {"the only port taken", usedHome(nullptr),
         "qorvane: the demo service cannot open its port on 127.0.0.1 (Address already in use)\n", portTaken, false, "", true},
        {"the only port taken, and no home yet", [](const fs::path& home) { return home; },
         "qorvane: the demo service cannot open its port on 127.0.0.1 (Address already in use)\n", portTaken, false, "", true},
    };
    const bool namespaces = root && std::system("unshare --mount --net --propagation private true >/dev/null 2>&1") == 0;
    std::vector<std::string> notMade;  // the cases this user cannot make
    size_t ran = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.rootOnly && !namespaces) {
            notMade.push_back(c.name);
            continue;
        }
        const fs::path folder = base / program::caseName(c.name);
        fs::create_directories(folder);
        const fs::path home = c.make(folder / "home");
        for (const auto& entry : fs::recursive_directory_iterator(folder, fs::directory_options::skip_permission_denied)) {
            ASSERT_EQ(::lchown(entry.path().c_str(), user, group), 0) << entry.path();
        }
        ASSERT_EQ(::lchown(folder.c_str(), user, group), 0);
        if (!c.anotherUsers.empty() && ::lchown((folder / c.anotherUsers).c_str(), user - 1, group - 1) != 0) {
            notMade.push_back(c.name);  // only root gives a file away
            continue;
        }
        const auto before = everythingIn(folder);
        const auto changed = harness::changeTimesIn(folder);
        const auto withHome = [&home](std::string text, const std::string& mark) {
            for (size_t at; (at = text.find(mark)) != std::string::npos;) text.replace(at, mark.size(), home.string());
            return text;
        };
        program::Run run = program::run("--home '" + (c.emptyHome ? "" : home.string()) + "' " + withHome(c.more, "{home}"),
                                        folder.string(), false, "", withHome(c.launcher.empty() ? asUser : c.launcher, "{home}"));
        ++ran;
        EXPECT_EQ(run.status, c.status);
        EXPECT_EQ(run.output, withHome(c.said, "@"));
        EXPECT_EQ(everythingIn(folder), before);
        EXPECT_EQ(harness::changeTimesIn(folder), changed) << "changed, even for a moment";
    }
    harness::sayNotMade(notMade, ran, "not made by this user");
}

// A start refused while the plan is carried out, where the system will not make a folder (a file
// system with room for no more, or for one or two) or give a mode (an append-only home), changes
// nothing: each folder made is removed, those above the home included, the home narrowed gets its
// mode back, and the line gives the system's reason. Root alone makes a folder append-only or
// mounts a file system, so the starts run as root.
TEST_F(Program, AStartRefusedWhileItsPlanIsCarriedOutPutsBackEveryChange) {
    if (::geteuid() != 0) GTEST_SKIP() << "only root makes a folder append-only or mounts a file system";
    const fs::path script = writeScript(base / "quit.qvs", {"quit"});
    const struct {
        const char* name;
        std::vector<std::string> folders;  // made 0777 in the case's folder, in order
        std::string appendOnly;            // made append-only ("" none)
        int room;                          // folders the file system can still make; -1: no mount
        std::string home;                  // in the case's folder ("@")
        std::string said;
    } cases[] = {
        {"making the home after the folder above it", {}, "", 1, "above/home",
         "qorvane: @/above/home cannot be made (No space left on device)\n"},
        {"making the keychain after the home", {}, "", 1, "home", "qorvane: @/home/keychain cannot be made (No space left on device)\n"},
        {"making the sandbox after the empty home was narrowed and the keychain made", {"home"}, "", 1, "home",
         "qorvane: @/home/sandbox cannot be made (No space left on device)\n"},
        {"narrowing an empty home that is append-only", {"home"}, "home", -1, "home",
         "qorvane: @/home cannot be made private (Operation not permitted)\n"},
    };
    std::vector<std::string> notMade;
    size_t ran = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path folder = base / program::caseName(c.name);
        fs::create_directories(folder);
        const bool mounted = c.room >= 0;
        if (mounted && std::system(("mount -t tmpfs -o mode=0755 tmpfs '" + folder.string() + "' 2>/dev/null").c_str()) != 0) {
            notMade.push_back(c.name);
            continue;
        }
        for (const auto& made : c.folders) {
            fs::create_directory(folder / made);
            fs::permissions(folder / made, fs::perms(0777));
        }
        const std::string appendOnly = (folder / c.appendOnly).string();
        if (!c.appendOnly.empty() && std::system(("chattr +a '" + appendOnly + "' 2>/dev/null").c_str()) != 0) {
            notMade.push_back(c.name);
            continue;
        }
        if (mounted) {
            struct statvfs fs {};
            ASSERT_EQ(::statvfs(folder.c_str(), &fs), 0);
            const std::string room = std::to_string(fs.f_files - fs.f_ffree + unsigned(c.room));
            ASSERT_EQ(std::system(("mount -o remount,nr_inodes=" + room + " '" + folder.string() + "'").c_str()), 0);
        }
        const auto before = everythingIn(folder);
        const std::string at = folder.string();
        program::Run run = program::run("--home '" + at + "/" + c.home + "' --script '" + script.string() + "'", at);
        ++ran;
        EXPECT_EQ(run.status, 1);
        std::string said = c.said;
        said.replace(said.find('@'), 1, at);
        EXPECT_EQ(run.output, said);
        EXPECT_EQ(everythingIn(folder), before);
        if (!c.appendOnly.empty()) std::system(("chattr -a '" + appendOnly + "'").c_str());
        if (mounted) std::system(("umount '" + folder.string() + "'").c_str());
    }
    harness::sayNotMade(notMade, ran, "not made here");
}

// Whatever the umask it is started with, what the program makes is its user's alone: every folder
// 0700, every file 0600, the demo service's socket 0600 while it runs. A home of the member's that
// others may read keeps its mode: no folder the program did not make is given another.
TEST_F(Program, UnderAnyUmaskWhatTheProgramMakesIsItsUsersAlone) {
    const fs::path home = base / "fresh", members = base / "members";
    fs::create_directories(members);
    std::ofstream(members / "notes.txt") << "the member's";
    fs::permissions(members, fs::perms(0755));
    const fs::path login = writeScript(base / "login.qvs", readmeSession());
    // One started where nothing is taken away from the modes it asks for, one where what it asks
    // for its user is.
    const mode_t umask = ::umask(0);
    program::Running running = program::start({"--home", home.string()});
    ::umask(0277);
    program::Running other = program::start({"--home", members.string(), "--script", login.string()});
    ::umask(umask);
    ASSERT_TRUE(running.waitFor("quit to leave")) << running.printed;
    struct stat st {};
    ASSERT_EQ(::lstat((home / "demo-service.sock").c_str(), &st), 0);
    EXPECT_TRUE(S_ISSOCK(st.st_mode));
    EXPECT_EQ(st.st_mode & 07777, 0600u) << "the socket";
    std::vector<program::Running> rest;
    rest.push_back(std::move(other));
    EXPECT_TRUE(program::readToEnd(rest, 120));
    EXPECT_EQ(rest[0].end(), 0) << rest[0].printed;
    running.enter(readmeSession());
    EXPECT_EQ(running.quit(), 0) << running.printed;
    size_t files = 0;
    for (const fs::path& made : {home, members / "sandbox", members / "keychain"}) {
        for (const auto& entry : fs::recursive_directory_iterator(made)) {
            ASSERT_EQ(::lstat(entry.path().c_str(), &st), 0);
            if (S_ISDIR(st.st_mode)) {
                EXPECT_EQ(st.st_mode & 07777, 0700u) << entry.path();
            }
            if (S_ISREG(st.st_mode)) {
                EXPECT_EQ(st.st_mode & 07777, 0600u) << entry.path();
                ++files;
            }
        }
        ASSERT_EQ(::lstat(made.c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & 07777, 0700u) << made;
    }
    EXPECT_GE(files, 4u);
    for (const char* name : {"demo-service.json"}) {
        ASSERT_EQ(::lstat((members / name).c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & 07777, 0600u) << name;
    }
    ASSERT_EQ(::lstat(members.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0755u) << "the member's own folder";
}

// Without --home or QV_HOME, the home is $XDG_DATA_HOME/qorvane when XDG_DATA_HOME names a folder (an
// absolute path), else ~/.local/share/qorvane.
TEST_F(Program, TheDefaultHomeFollowsXDG_DATA_HOME) {
    const fs::path script = writeScript(base / "quit.qvs", {"quit"});
    const fs::path user = base / "user";
    fs::create_directories(user);
    const struct {
        std::string data;  // XDG_DATA_HOME, "" unset
        fs::path home;
    } cases[] = {
        {(base / "data").string(), base / "data/qorvane"},
        {"relative/data", user / ".local/share/qorvane"},
        {"", user / ".local/share/qorvane"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.data);
        fs::remove_all(c.home);
        program::Run run = program::run("--script '" + script.string() + "'", user.string(), false, base.string(), "",
                                        c.data.empty() ? "" : "XDG_DATA_HOME='" + c.data + "'");
        EXPECT_EQ(run.status, 0) << run.output;
        EXPECT_NE(run.output.find("qorvane: home " + c.home.string() + ","), std::string::npos) << run.output;
        EXPECT_TRUE(fs::is_directory(c.home / "sandbox")) << c.home;
    }
}

// Without HOME (and without --home or QV_HOME) the home is ~/.local/share/qorvane of the user the
// password database gives the program's user; a user it names no folder for is refused on one line.
// The database is one of the test's own, mounted over the system's in a mount namespace.
TEST_F(Program, WithoutHOMETheUsersFolderComesFromThePasswordDatabase) {
    const bool namespaces =
        ::geteuid() == 0 && std::system("unshare --mount --propagation private true >/dev/null 2>&1") == 0;
    if (!namespaces) GTEST_SKIP() << "only root mounts the test's password database";
    fs::permissions(base, fs::perms::others_exec, fs::perm_options::add);
    const fs::path script = writeScript(base / "quit.qvs", {"quit"});
    const fs::path member = base / "member";
    fs::create_directories(member);
    ASSERT_EQ(::chown(member.c_str(), 54321, 54321), 0);
    std::ofstream(base / "passwd") << "root:x:0:0:root:/root:/bin/sh\nmember:x:54321:54321::" << member.string()
                                   << ":/bin/sh\n";
    const struct {
        unsigned user;
        std::string said;  // "@" stands for the test's folder
    } cases[] = {
        {54321, "qorvane: home @/member/.local/share/qorvane, service embedded demo\nqorvane> quit\n"},
        {54322,
         "qorvane: no home folder is known (HOME is not set, and the password database names no folder for this user): the "
         "program keeps its files only in a home folder it can open and lock; start it with another --home DIR\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.user);
        const std::string user = std::to_string(c.user);
        const std::string launcher = "unshare --mount --propagation private sh -c 'mount --bind \"$0\" /etc/passwd && "
                                     "exec \"$@\"' '" + (base / "passwd").string() + "' setpriv --reuid=" + user +
                                     " --regid=" + user + " --clear-groups env -u HOME";
        program::Run run = program::run("--script '" + script.string() + "'", "", false, base.string(), launcher);
        std::string said = c.said;
        if (auto at = said.find('@'); at != std::string::npos) said.replace(at, 1, base.string());
        EXPECT_EQ(run.output, said);
        EXPECT_EQ(run.status, c.user == 54321 ? 0 : 1);
    }
    EXPECT_TRUE(fs::is_directory(member / ".local/share/qorvane/sandbox"));
}

// The descriptor floor is the demo service's: at a limit of 32, a start that would run it is
// refused, and one whose service is elsewhere (--service, the settings file's base) runs and quits.
TEST_F(Program, ALowDescriptorLimitRefusesOnlyAStartThatRunsTheDemoService) {
    const fs::path script = writeScript(base / "quit.qvs", {"quit"});
    const struct {
        const char* what;
        const char* settings;  // the home's settings file, when any
        std::string service;   // --service, when given
        int status;
        std::string said;  // the start's line
    } cases[] = {
        {"the demo service", nullptr, "", 1,
         "qorvane: the descriptor limit (ulimit -n) is 32, too low for the demo service and the program's requests "
         "together; it needs 64 at least\n"},
        {"--service", nullptr, "http://127.0.0.1:9/rest/", 0, "service http://127.0.0.1:9/rest/\n"},
        {"the settings' base", R"({"serviceBase": "http://127.0.0.1:9/rest/"})", "", 0, "service http://127.0.0.1:9/rest/\n"},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const fs::path home = base / ("limited-" + std::to_string(++n));
        fs::create_directories(home);
        if (c.settings) std::ofstream(home / "settings.json") << c.settings;
        const program::Run run =
            program::run("--home '" + home.string() + "'" + (c.service.empty() ? "" : " --service " + c.service) +
                             " --script '" + script.string() + "'",
                         "", false, "", "prlimit --nofile=32");
        EXPECT_EQ(run.status, c.status) << run.output;
        EXPECT_NE(run.output.find(c.said), std::string::npos) << run.output;
    }
}

// A user and password in a service address of the settings are never printed, on stdout or
// stderr: the addresses show "***" in their place.
TEST_F(Program, AUserAndPasswordInAServiceAddressAreNeverPrinted) {
    const fs::path home = base / "credentials";
    fs::create_directories(home);
    std::ofstream(home / "settings.json") << R"({"serviceBase": "https://qvuser:s3cret@127.0.0.1:9/rest/",
        "plainHttpBases": ["http://qvuser:s3cret@pictures.invalid/pics/"]})";
    const fs::path script = writeScript(base / "log.qvs", {"wait 1", "log"});
    program::Run run = program::run("--home '" + home.string() + "' --script '" + script.string() + "'");
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_EQ(run.output.find("s3cret"), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("qvuser"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("service https://***@127.0.0.1:9/rest/"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("plain http is allowed under http://***@pictures.invalid/pics/"), std::string::npos)
        << run.output;
}

TEST_F(Program, StopsAtTheFirstCommandThatCannotBeDone) {
    const fs::path home = base / "run";
    const fs::path script = writeScript(base / "bad.qvs", {"screen", "tap 不存在的按钮", "screen"});
    program::Run run = program::run("--home '" + home.string() + "' --script '" + script.string() + "'");
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.output.find("error: no visible view shows \"不存在的按钮\""), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("script stopped at line 2"), std::string::npos) << run.output;

    program::Run help = program::run("--help", "", /*stdoutOnly=*/true);
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.output.find("usage: qorvane"), std::string::npos) << help.output;
    EXPECT_NE(help.output.find("--points-service"), std::string::npos) << help.output;

    for (const char* arguments : {"--device 100x100", "--bogus", "--script"}) {
        SCOPED_TRACE(arguments);
        program::Run refused = program::run(arguments);
        EXPECT_EQ(refused.status, 2);
        EXPECT_NE(refused.output.find("usage: qorvane"), std::string::npos) << refused.output;
    }
}

// A script from a FIFO is read as it comes: the line the test writes into it runs, and the end of
// what is written ends the script.
TEST_F(Program, AScriptFromAFifoIsReadAsItComes) {
    const fs::path fifo = base / "script.fifo";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    std::thread writer([&fifo] { std::ofstream(fifo) << "help\n"; });
    program::Run run = program::run("--home '" + (base / "home").string() + "' --script '" + fifo.string() + "'");
    // A program that never opened the FIFO leaves the writer waiting for a reader: it gets one.
    const int reader = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    writer.join();
    if (reader >= 0) ::close(reader);
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("commands:\n  screen"), std::string::npos) << run.output;
}

TEST_F(Program, DeviceSetsThePictureSize) {
    const fs::path home = base / "plus";
    const fs::path script = writeScript(base / "quit.qvs", {"quit"});
    const fs::path picture = base / "plus.png";
    program::Run run = program::run("--home '" + home.string() + "' --device 414x736 --script '" + script.string() +
                                    "' --shot '" + picture.string() + "'");
    ASSERT_EQ(run.status, 0) << run.output;
    auto drawn = pf::readPng(picture.string());
    ASSERT_TRUE(drawn);
    EXPECT_EQ(drawn->width, 1242);
    EXPECT_EQ(drawn->height, 2208);
}

// The README's roads as a newcomer walks them: the program on a fresh home at its prompt (on the
// real clock, as a person has it), every line of the session that logs in and then of the road
// entered as written, at once as a paste is. No line fails on the way, and the road's last line
// shows the screen its text says it ends on. The three roads run side by side, at the smallest,
// the default and the largest screen (a case each, Device/ReadmeRoads.*/<size>, run by the CTest
// entries readme-roads/<size>).
class ReadmeRoads : public Program, public ::testing::WithParamInterface<std::string> {};

TEST_P(ReadmeRoads, RunAsWritten) {
    struct Road {
        const char* heading;
        std::vector<std::string> shows;  // on the screen the road ends on
    };
    const Road roads[] = {
        {"### A flight, paid from the wallet", {"\"订单成功\"", "\"预订成功，准备开始愉快的旅程吧!\""}},
        {"### A hotel, with points", {"\"订单成功\"", "\"恭喜您，您的订单已支付成功!\""}},
        {"### When the points run out", {"\"您的账户积分不足\"", "\"立即充值\""}},
    };
    const auto session = program::readmeBlock("A session that logs in");
    ASSERT_GE(session.size(), 5u);
    ASSERT_EQ(session.front(), "./qv demo");
    std::vector<program::Running> runs;
    for (const auto& road : roads) {
        std::vector<std::string> lines(session.begin() + 1, session.end());
        const auto walk = program::readmeBlock(road.heading);
        ASSERT_GE(walk.size(), 10u) << road.heading;
        EXPECT_EQ(walk.back(), "qorvane> screen") << road.heading;
        lines.insert(lines.end(), walk.begin(), walk.end());
        std::vector<std::string> typed;
        for (const auto& line : lines) {
            EXPECT_EQ(line.rfind(program::kPrompt, 0), 0u) << road.heading << ": " << line;
            typed.push_back(line.substr(std::min(line.size(), program::kPrompt.size())));
        }
        typed.push_back("quit");
        runs.push_back(program::start({"--device", GetParam(), "--home", (base / std::to_string(runs.size())).string()}));
        ASSERT_TRUE(runs.back().enter(typed)) << road.heading;
    }
    program::readToEnd(runs);
    for (size_t i = 0; i < runs.size(); ++i) {
        SCOPED_TRACE(roads[i].heading);
        const std::string& printed = runs[i].printed;
        EXPECT_EQ(runs[i].end(), 0) << printed;
        for (const char* failed : {"\nerror: ", "> error: "}) EXPECT_EQ(printed.find(failed), std::string::npos) << printed;
        // What the last line printed: from its prompt to that of `quit`.
        const size_t quitPrompt = printed.rfind(program::kPrompt);
        ASSERT_NE(quitPrompt, std::string::npos) << printed;
        const size_t lastPrompt = printed.rfind(program::kPrompt, quitPrompt - 1);
        ASSERT_NE(lastPrompt, std::string::npos) << printed;
        const std::string shown = printed.substr(lastPrompt, quitPrompt - lastPrompt);
        for (const auto& text : roads[i].shows) EXPECT_NE(shown.find(text), std::string::npos) << text << "\n" << shown;
    }
}

INSTANTIATE_TEST_SUITE_P(Device, ReadmeRoads, ::testing::Values("320x480", "375x667", "414x736"),
                         [](const ::testing::TestParamInfo<std::string>& info) { return program::caseName(info.param); });

// The README's table of roads names every script of tests/demo, each once, and no script that is
// not there: a newcomer finds each road from the README.
TEST(ReadmeTable, NamesEveryDemoScriptOnce) {
    const fs::path source = TestPaths::sourceDir();
    std::ifstream in(source / "README.md");
    std::vector<std::string> named;
    for (std::string line; std::getline(in, line);) {
        if (line.rfind("| `", 0) != 0) continue;
        const auto end = line.find("` |");
        if (end == std::string::npos || line.compare(end - 4, 4, ".qvs") != 0) continue;
        named.push_back(line.substr(3, end - 3));
    }
    std::vector<std::string> scripts;
    for (const auto& entry : fs::directory_iterator(source / "tests" / "demo")) {
        if (entry.path().extension() == ".qvs") scripts.push_back(entry.path().filename().string());
    }
    std::sort(named.begin(), named.end());
    std::sort(scripts.begin(), scripts.end());
    EXPECT_GE(scripts.size(), 39u);
    EXPECT_EQ(named, scripts);
}

TEST_F(Program, TheHomeFolderHoldsEverythingAndDeletingItStartsAfresh) {
    const fs::path user = base / "user";  // the HOME of the runs
    fs::create_directories(user);
    const fs::path script = writeScript(base / "log.qvs", {"log"});
    // The device identifier the requests carry (kept in the keychain stand-in).
    auto deviceOf = [&](const fs::path& home) {
        program::Run run = program::run("--home '" + home.string() + "' --script '" + script.string() + "'", user.string());
        EXPECT_EQ(run.status, 0) << run.output;
        auto at = run.output.find("bi.ctoken=");
        return at == std::string::npos ? std::string() : run.output.substr(at + 10, run.output.find(' ', at) - at - 10);
    };
    const fs::path a = base / "a";
    std::string first = deviceOf(a);
    ASSERT_FALSE(first.empty());
    EXPECT_TRUE(fs::is_directory(a / "sandbox" / "Library" / "Preferences"));
    EXPECT_TRUE(fs::is_directory(a / "keychain"));
    EXPECT_NE(deviceOf(base / "b"), first) << "each home its own device";
    // Wiping the application's home keeps the keychain, as a reinstall on a phone does.
    fs::remove_all(a / "sandbox");
    EXPECT_EQ(deviceOf(a), first);
    // Deleting the home folder is a fresh start.
    fs::remove_all(a);
    EXPECT_NE(deviceOf(a), first);
    EXPECT_FALSE(fs::exists(user / ".local")) << "nothing written outside the home folder";
}

TEST_F(Program, ServiceOptionsSetOnlyTheirOwnBase) {
    harness::FakeService service, pointsService;
    // What the program asks at start and around its root; only the login and the points matter.
    for (auto* each : {&service, &pointsService}) {
        each->notFound(harness::kRootRequests);
        each->notFound({"common/startup", "airport/searchAllAirPorts"});
    }
    std::ifstream login(fs::path(BuildPaths::resourcesDir()) / "demo" / "member" / "login.json");
    service.reply("member/login", pf::Value::parseJson(std::string(std::istreambuf_iterator<char>(login), {})).value());
    const fs::path script = writeScript(base / "readme.qvs", readmeSession());

    // --service: the main base only; the points request has no base to go to.
    program::Run run = program::run("--home '" + (base / "one").string() + "' --service " + service.baseUrl() +
                                    " --script '" + script.string() + "'");
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_EQ(service.requestCount("member/login"), 1u) << run.output;
    EXPECT_EQ(service.requestCount("score/queryScore"), 0u);
    EXPECT_NE(run.output.find("no client credential is configured"), std::string::npos) << run.output;
    // --points-service names the points base.
    run = program::run("--home '" + (base / "two").string() + "' --service " + service.baseUrl() + " --points-service " +
                       pointsService.baseUrl() + " --script '" + script.string() + "'");
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_GE(pointsService.requestCount("score/queryScore"), 1u) << run.output;
    EXPECT_EQ(service.requestCount("score/queryScore"), 0u);
}

// The README's own session, as a person runs it on a first start and on the later starts of a
// member who has not logged in yet (whatever stands in front of the home pane then: the start
// advert, then the version notice or the update prompt), at one screen size a case.
class ReadmeSession : public Program, public ::testing::WithParamInterface<std::string> {};

TEST_P(ReadmeSession, WorksOnEveryStart) {
    const std::string device = GetParam();
    auto session = readmeSession();
    ASSERT_GE(session.size(), 5u) << "the README's session";
    const fs::path readme = writeScript(base / "readme.qvs", session);
    // A start that leaves the guides and quits while the version notice is up; a start that only
    // answers the notice.
    const fs::path noticeUp = writeScript(base / "notice.qvs", {"swipe left", "swipe left", "swipe left",
                                                                "tap LaunchGuideEnter", "wait 1", "tap @10,300",
                                                                "tap @10,300", "wait 1", "screen"});
    const fs::path answerNotice = writeScript(base / "answer.qvs", {"wait 5", "alert 确定", "wait 1"});
    auto start = [&](const std::string& home, const fs::path& script) {
        return program::run("--device " + device + " --home '" + (base / home).string() + "' --script '" +
                            script.string() + "'");
    };
    struct Start {
        std::string what;
        program::Run run;
        std::vector<std::string> shows;  // parts of its output
        bool session = false;            // the README's session: it ends on the member's points
    };
    std::vector<Start> starts;
    starts.push_back({"first start", start("first", readme), {"left the launch guide", "pressed 确定"}, true});
    starts.push_back({"a first start left at the notice", start("second", noticeUp), {"澜享汇新版本已发布，欢迎体验。"}});
    fs::copy(base / "second", base / "third", fs::copy_options::recursive);
    starts.push_back({"second start", start("second", readme), {"for the start advert to go", "pressed 确定"}, true});
    starts.push_back({"a second start that answers the notice", start("third", answerNotice), {}});
    starts.push_back(
        {"third start", start("third", readme), {"for the start advert to go", "closed the update prompt"}, true});
    for (const auto& s : starts) {
        SCOPED_TRACE(s.what);
        EXPECT_EQ(s.run.status, 0) << s.run.output;
        for (const auto& part : s.shows) EXPECT_NE(s.run.output.find(part), std::string::npos) << part;
        if (s.session) {
            EXPECT_NE(s.run.output.find(program::memberPoints()), std::string::npos) << s.run.output;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Device, ReadmeSession, ::testing::Values("320x480", "320x568", "375x667", "414x736"),
                         [](const ::testing::TestParamInfo<std::string>& info) { return program::caseName(info.param); });

}  // namespace
