// The built program: its options, its home folder and settings, the service bases it is given,
// and the README's sessions and roads as a person types them (each screen size a case of its own,
// Device/ReadmeSession.*/<size> and Device/ReadmeRoads.*/<size>, run by the CTest entries
// readme/<sizes> and readme-roads/<size>).
#include <gtest/gtest.h>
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
#include <vector>

#include "ProgramRun.h"
#include "app/DemoService.h"
#include "core/BuildPaths.h"
#include "platform/automation/ScreenDriver.h"
#include "platform/draw/Snapshot.h"
#include "platform/foundation/FolderLock.h"
#include "platform/foundation/Sandbox.h"
#include "support/FakeService.h"
#include "support/RootRequests.h"

namespace {

namespace fs = std::filesystem;
using program::readmeSession;
using program::writeScript;

// Every case runs in a temporary folder of its own (the driver's home).
class Program : public ::testing::Test {
protected:
    pf::ScreenDriver driver;
    const fs::path base = pf::Sandbox::home();
};

// The folders the program keeps state in, after the home's path: the home, its sandbox and the
// sandbox's five, the keychain.
const char* const kStateFolders[] = {"",
                                     "/sandbox",
                                     "/sandbox/Documents",
                                     "/sandbox/Library",
                                     "/sandbox/Library/Caches",
                                     "/sandbox/Library/Preferences",
                                     "/sandbox/tmp",
                                     "/keychain"};

// Each folder the program keeps state in that is left open to other users is narrowed to its owner
// at start (once the home is held), also when its mode keeps its own user from writing (0555) or
// entering (0677) it, and also when it is reached through a link to a folder of its user's that is
// open to all: the narrowing gives the owner everything, so such a folder is used. Whether a user may
// write in a folder is the system's answer, not its mode: root writes in its own folders closed to
// it by their mode (0500), which are used. The starts whose modes keep their own user
// out run as a user other than root, whom no folder's mode keeps out.
TEST_F(Program, EachFolderOpenToOthersIsMadePrivate) {
    const bool root = ::geteuid() == 0;
    const std::string asUser = root ? "setpriv --reuid=65534 --regid=65534 --clear-groups" : "";
    fs::permissions(base, fs::perms::others_exec, fs::perm_options::add);  // the user reaches its case
    const fs::path script = writeScript(base / "quit.qvs", {"quit"});
    const struct {
        const char* name;
        unsigned mode;      // each folder's, or that of the folder each is a link to
        std::string launcher;
        bool linked;        // each folder a link to a folder of its own
        unsigned modeAfter;  // 0: not looked at
        bool rootOnly = false;
    } cases[] = {
        {"open", 0777, "", false, 0700},
        {"open, not writable by its user", 0555, asUser, false, 0700},
        {"open, not enterable by its user", 0677, asUser, false, 0700},
        {"each a link to a folder open to all", 0777, "", true, 0700},
        {"closed to all by its mode, as root", 0500, "", false, 0, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.rootOnly && !root) continue;
        const std::string home = (base / c.name).string();
        std::vector<fs::path> folders;  // each folder, or what its link leads to
        for (size_t i = 0; i < std::size(kStateFolders); ++i) {
            const fs::path at = home + kStateFolders[i];
            if (c.linked) {
                folders.push_back(base / (std::string(c.name) + " real") / std::to_string(i));
                fs::create_directories(folders.back());
                fs::create_directory_symlink(folders.back(), at);
            } else {
                fs::create_directory(at);
                folders.push_back(at);
            }
            if (!c.launcher.empty()) {
                ASSERT_EQ(::lchown(at.c_str(), 65534, 65534), 0);
                ASSERT_EQ(::lchown(folders.back().c_str(), 65534, 65534), 0);
            }
        }
        for (const auto& folder : folders) fs::permissions(folder, fs::perms(c.mode));
        program::Run run = program::run("--home '" + home + "' --script '" + script.string() + "'", home, false, "",
                                        c.launcher);
        EXPECT_EQ(run.status, 0) << run.output;
        for (size_t i = 0; i < std::size(kStateFolders); ++i) {
            const fs::path at = home + kStateFolders[i];
            if (c.modeAfter != 0) {
                EXPECT_EQ(fs::status(at).permissions() & fs::perms::all, fs::perms(c.modeAfter)) << at;
            }
            EXPECT_EQ(fs::is_symlink(at), c.linked) << at;
        }
    }
}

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

// A file the program reads back from its folders that belongs to another user reads as absent: the
// member's preferences, kept in a folder of the member's that was open to all (the preferences a link
// to it), log the member in at the next start until another user makes the file its own (by root's
// hand here); then they log no one in.
TEST_F(Program, AFileAnotherUserOwnsInTheHomeReadsAsAbsent) {
    if (::geteuid() != 0) GTEST_SKIP() << "only root gives a file away";
    const fs::path login = writeScript(base / "login.qvs", readmeSession());
    const fs::path points = writeScript(base / "points.qvs", {"dismiss", "screen"});
    const fs::path home = base / "home", shared = base / "shared";
    fs::create_directories(home / "sandbox" / "Library");
    fs::create_directories(shared);
    fs::permissions(shared, fs::perms::all);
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
    EXPECT_EQ(foreign.status, 0) << foreign.output;
    EXPECT_EQ(foreign.output.find(program::memberPoints()), std::string::npos) << "logged in from another user's file\n"
                                                                                 << foreign.output;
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
                              home / "sandbox" / "Documents" / ("a.data" + deadTag)};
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

// Everything in a folder as the test can see it: each path under it with its kind, mode, size,
// modification time and content.
std::vector<std::string> everythingIn(const fs::path& folder) {
    std::vector<std::string> out;
    for (const auto& entry : fs::recursive_directory_iterator(folder, fs::directory_options::skip_permission_denied)) {
        struct stat st {};
        ::lstat(entry.path().c_str(), &st);
        std::string line = entry.path().lexically_relative(folder).string() + " mode " + std::to_string(st.st_mode) + " size " +
                           std::to_string(st.st_size) + " modified " + std::to_string(st.st_mtim.tv_sec) + "." +
                           std::to_string(st.st_mtim.tv_nsec);
        if (S_ISREG(st.st_mode)) {
            std::ifstream in(entry.path(), std::ios::binary);
            line += " " + std::string(std::istreambuf_iterator<char>(in), {});
        }
        out.push_back(std::move(line));
    }
    std::sort(out.begin(), out.end());
    return out;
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

// A start that is refused says why on one line and exits with 1, and changes nothing: the home
// keeps its mode and what it holds (the temporary file of a write a stopped run never ended
// included), and a home not there stays missing. What can stop the program is checked before
// anything in the home is made, narrowed or removed: a home it cannot hold for another reason than
// another program (the system's reason as it gives it, and no word of another program: a file, a
// path under a file, a link leading to itself, a folder its user cannot open), an empty --home (the
// default home is not made), a settings file it cannot use, a descriptor limit too low for the demo
// service, a folder it keeps state in that cannot be its user's (a home its user may read but not
// write to; on a home open to others that has neither folder: the keychain a file or another user's
// folder, the sandbox a file, where neither the sandbox nor the keychain is made first; a sandbox
// its user cannot enter before it is narrowed, whose documents are a file; a $QV_KEYCHAIN folder
// missing under a folder its user cannot write in; a $QV_KEYCHAIN folder inside the sandbox, by its
// name or through a link, also of a home not there; the keychain in or holding a folder the
// application empties, through a link; the documents on a read-only mount, where a mount namespace
// can be made).
// Each folder
// it keeps state in (the home, the keychain, a $QV_KEYCHAIN folder with the home missing, the sandbox
// and its five folders) is refused, with the system's reason, as a link to nothing, a file, another
// user's folder, a folder of its user's the user cannot write (0500) and a link to a file. The
// program runs as a user other than root, whom no folder's mode keeps out, with the case's folder
// for its HOME (where the default home would be).
TEST_F(Program, ARefusedStartSaysWhyAndLeavesTheHomeAsItWas) {
    const bool root = ::geteuid() == 0;
    const uid_t user = root ? 65534 : ::geteuid();
    const gid_t group = root ? 65534 : ::getegid();
    const std::string asUser = root ? "setpriv --reuid=65534 --regid=65534 --clear-groups" : "";
    const std::string lowLimit = "prlimit --nofile=32 " + asUser;
    fs::permissions(base, fs::perms::others_exec, fs::perm_options::add);  // the user reaches its cases
    pid_t ended = ::fork();
    if (ended == 0) ::_exit(0);
    ::waitpid(ended, nullptr, 0);
    const auto folderWith = [](fs::perms mode) {
        return [mode](const fs::path& home) {
            fs::create_directories(home);
            std::ofstream(home / "kept") << "kept";
            fs::permissions(home, mode);
            return home;
        };
    };
    // A home as a start leaves it (its two folders), opened to others (0755), with the temporary file
    // of a write a stopped run never ended and, when given, a settings file.
    const auto usedHome = [ended](const char* settings) {
        return [ended, settings](const fs::path& home) {
            for (const auto& folder : {home / "sandbox", home / "keychain"}) fs::create_directories(folder);
            std::ofstream(home / ("demo-service.json.tmp-" + std::to_string(ended) + "-1")) << "{";
            if (settings) std::ofstream(home / "settings.json") << settings;
            fs::permissions(home, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                      fs::perms::others_read | fs::perms::others_exec);
            return home;
        };
    };
    // A home open to others (0755) with neither folder, and `name` in it, a file or a folder.
    const auto openHomeWith = [](const char* name, bool folder) {
        return [name, folder](const fs::path& home) {
            fs::create_directories(home);
            if (folder) {
                fs::create_directories(home / name);
            } else {
                std::ofstream(home / name) << "x";
            }
            fs::permissions(home, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                      fs::perms::others_read | fs::perms::others_exec);
            return home;
        };
    };
    const std::string notHeld =
        ": the program keeps its files only in a home folder it can open and lock; start it with another --home DIR\n";
    const std::string notPrivate = "; the program keeps its files only in folders of its user alone\n";
    const std::string keychainInSandbox =
        "; the keychain outlives a wipe of the sandbox, so the program keeps it only outside the sandbox\n";
    const std::string badSettings = "; correct or remove it, the program does not start without it\n";
    const std::string apart =
        "; each folder of the sandbox is emptied or trimmed on its own, so the program keeps them apart\n";
    const std::string folderAtTheDatabase =
        " is a folder, not the database's file; move it away or remove it, the program does not start while it is there\n";
    // A used home with the database copy ("x": it is not opened) in its documents, or a link there to
    // the copy in the folder `elsewhere` (after the home's path), and a folder holding a file at
    // `folder` (after the copy's path) when given.
    const auto homeWithCopy = [&](const char* elsewhere, const char* folder) {
        return [&usedHome, elsewhere, folder](const fs::path& home) {
            usedHome(nullptr)(home);
            const fs::path name = home / "sandbox/Documents/QorvaneGlobal.db";
            fs::create_directories(name.parent_path());
            fs::path copy = name;
            if (*elsewhere) {
                copy = home.string() + elsewhere + "/QorvaneGlobal.db";
                fs::create_directories(copy.parent_path());
                fs::create_symlink(copy, name);
            }
            std::ofstream(copy) << "x";
            if (*folder) {
                fs::create_directories(copy.string() + folder);
                std::ofstream(copy.string() + folder + "/kept") << "kept";
            }
            return home;
        };
    };
    const std::string lowLimitSaid =
        "qorvane: the descriptor limit (ulimit -n) is 32, too low for the demo service and the program's requests "
        "together; it needs 64 at least\n";
    struct Case {
        std::string name;
        std::function<fs::path(const fs::path& home)> make;  // the home to start on, from its path
        std::string said;                                     // "@" stands for the home
        std::string launcher = "";
        bool emptyHome = false;         // started with --home ""
        std::string anotherUsers = "";  // what of the case's folder is given to another user
        std::string keychain = "";      // what $QV_KEYCHAIN names after the home's path, when set
    };
    // The program run as the user in a mount namespace of its own, where the documents are mounted
    // again read-only ("{home}" stands for the home).
    const std::string readOnly = "unshare --mount --propagation private sh -c 'mount --bind -o ro \"$0\" \"$0\" && exec \"$@\"' "
                                 "'{home}/sandbox/Documents' " + asUser;
    const bool namespaces = root && std::system("unshare --mount --propagation private true >/dev/null 2>&1") == 0;
    std::vector<Case> cases = {
        {"a file", [](const fs::path& home) { std::ofstream(home) << "x"; return home; },
         "qorvane: @ cannot be opened as a folder (Not a directory)" + notHeld},
        {"under a file", [](const fs::path& home) { std::ofstream(home) << "x"; return home / "home"; },
         "qorvane: @ cannot be made (Not a directory)" + notHeld},
        {"a link to itself", [](const fs::path& home) { fs::create_symlink(home, home); return home; },
         "qorvane: @ cannot be opened as a folder (Too many levels of symbolic links)" + notHeld},
        {"open to others alone", folderWith(fs::perms::group_all | fs::perms::others_all),
         "qorvane: @ cannot be opened as a folder (Permission denied)" + notHeld},
        {"closed to all", folderWith(fs::perms::none),
         "qorvane: @ cannot be opened as a folder (Permission denied)" + notHeld},
        {"an empty --home", [](const fs::path& home) { return home; },
         "qorvane: an empty --home names no folder" + notHeld, "", true},
        {"settings not JSON", usedHome(R"({"serviceBase": "https://m)"),
         "qorvane: @/settings.json is not a JSON object" + badSettings},
        {"settings a folder",
         [&](const fs::path& home) {
             fs::create_directories(home / "settings.json");
             return usedHome(nullptr)(home);
         },
         "qorvane: @/settings.json cannot be read" + badSettings},
        // The settings name the service that receives the member's password: another user's are
        // never read, at the name or where a link there leads.
        {"settings of another user", usedHome(R"({"serviceBase": "https://theirs.example.com/rest/"})"),
         "qorvane: @/settings.json belongs to another user" + badSettings, "", false, "home/settings.json"},
        {"settings a link to a file of another user",
         [&](const fs::path& home) {
             usedHome(nullptr)(home);
             std::ofstream(home.parent_path() / "theirs.json") << R"({"serviceBase": "https://theirs.example.com/rest/"})";
             fs::create_symlink(home.parent_path() / "theirs.json", home / "settings.json");
             return home;
         },
         "qorvane: @/settings.json belongs to another user" + badSettings, "", false, "theirs.json"},
        // The folder that truly holds the database copy is kept like the home's own.
        {"the database copy a link into a folder of another user open to all",
         [&](const fs::path& home) {
             homeWithCopy("-shared", "")(home);
             fs::permissions(home.string() + "-shared", fs::perms::all);
             return home;
         },
         "qorvane: @-shared belongs to another user (Operation not permitted)" + notPrivate, "", false, "home-shared"},
        // A folder at the copy's name or a companion's may hold anything: it is never removed.
        {"a folder at the name of the database copy",
         [&](const fs::path& home) {
             usedHome(nullptr)(home);
             fs::create_directories(home / "sandbox/Documents/QorvaneGlobal.db");
             std::ofstream(home / "sandbox/Documents/QorvaneGlobal.db/kept") << "kept";
             return home;
         },
         "qorvane: @/sandbox/Documents/QorvaneGlobal.db" + folderAtTheDatabase},
        {"a folder with a file at the database log", homeWithCopy("", "-wal"),
         "qorvane: @/sandbox/Documents/QorvaneGlobal.db-wal" + folderAtTheDatabase},
        {"a folder with a file at the journal beside the file a link at the copy leads to", homeWithCopy("-elsewhere", "-journal"),
         "qorvane: @-elsewhere/QorvaneGlobal.db-journal" + folderAtTheDatabase},
        {"a low limit on a used home", usedHome(nullptr), lowLimitSaid, lowLimit},
        {"a low limit where no home is", [](const fs::path& home) { return home; }, lowLimitSaid, lowLimit},
        {"the sandbox a file",
         [&](const fs::path& home) {
             usedHome(nullptr)(home);
             fs::remove(home / "sandbox");
             std::ofstream(home / "sandbox") << "x";
             return home;
         },
         "qorvane: @/sandbox is not a folder (Not a directory)" + notPrivate},
        {"a home its user may not write to", folderWith(fs::perms::owner_read | fs::perms::owner_exec),
         "qorvane: @ is not a folder its user can read, write and enter (Permission denied)" + notPrivate},
        {"the keychain a file, no sandbox", openHomeWith("keychain", false),
         "qorvane: @/keychain is not a folder (Not a directory)" + notPrivate},
        {"the sandbox a file, no keychain", openHomeWith("sandbox", false),
         "qorvane: @/sandbox is not a folder (Not a directory)" + notPrivate},
        {"the keychain another user owns, no sandbox", openHomeWith("keychain", true),
         "qorvane: @/keychain belongs to another user (Operation not permitted)" + notPrivate, "", false, "home/keychain"},
        // A folder the user can enter only once the one above it is narrowed is checked then, and a
        // refusal gives the narrowed folder its mode back.
        {"the sandbox its user cannot enter, its documents a file",
         [&](const fs::path& home) {
             usedHome(nullptr)(home);
             std::ofstream(home / "sandbox" / "Documents") << "x";
             fs::permissions(home / "sandbox", fs::perms(0677));
             return home;
         },
         "qorvane: @/sandbox/Documents is not a folder (Not a directory)" + notPrivate},
        // Nothing is narrowed before a missing folder is known to be one its user can make.
        {"the QV_KEYCHAIN folder missing under a folder its user cannot write",
         [&](const fs::path& home) {
             usedHome(nullptr)(home);
             fs::create_directories(home.string() + "-above");
             fs::permissions(home.string() + "-above", fs::perms(0500));
             return home;
         },
         "qorvane: @-above/keychain cannot be made (Permission denied)" + notPrivate, "", false, "", "-above/keychain"},
        // The keychain outlives a wipe of the sandbox, so it is never inside it.
        {"the QV_KEYCHAIN folder the picture cache of the sandbox",
         [&](const fs::path& home) {
             usedHome(nullptr)(home);
             fs::create_directories(home / "sandbox/Library/Caches/ImageCache");
             return home;
         },
         "qorvane: @/sandbox/Library/Caches/ImageCache is inside the sandbox @/sandbox" + keychainInSandbox, "", false,
         "", "/sandbox/Library/Caches/ImageCache"},
        {"the QV_KEYCHAIN folder in the sandbox through a link",
         [&](const fs::path& home) {
             usedHome(nullptr)(home);
             fs::create_directories(home / "sandbox/Library/Caches");
             fs::create_directory_symlink(home / "sandbox/Library", home.string() + "-library");
             return home;
         },
         "qorvane: @-library/Caches/keychain is inside the sandbox @/sandbox" + keychainInSandbox, "", false, "",
         "-library/Caches/keychain"},
        {"the QV_KEYCHAIN folder inside the sandbox of a home not there", [](const fs::path& home) { return home; },
         "qorvane: @/sandbox/keychain is inside the sandbox @/sandbox" + keychainInSandbox, "", false, "", "/sandbox/keychain"},
        // Each folder the application empties or trims is judged where it truly lies, after every link.
        {"the caches a link to the home, which holds the keychain",
         [&](const fs::path& home) {
             usedHome(nullptr)(home);
             fs::create_directories(home / "sandbox/Library");
             fs::create_directory_symlink(home, home / "sandbox/Library/Caches");
             return home;
         },
         "qorvane: @/keychain is inside @/sandbox/Library/Caches" + keychainInSandbox},
        {"the library a link to a folder that holds the QV_KEYCHAIN folder",
         [&](const fs::path& home) {
             usedHome(nullptr)(home);
             fs::create_directories(home.string() + "-elsewhere/keychain");
             fs::create_directory_symlink(home.string() + "-elsewhere", home / "sandbox/Library");
             return home;
         },
         "qorvane: @-elsewhere/keychain is inside @/sandbox/Library" + keychainInSandbox, "", false, "",
         "-elsewhere/keychain"},
        {"the picture cache a link to the keychain",
         [&](const fs::path& home) {
             usedHome(nullptr)(home);
             fs::create_directories(home / "sandbox/Library/Caches");
             fs::create_directory_symlink(home / "keychain", home / "sandbox/Library/Caches/ImageCache");
             return home;
         },
         "qorvane: @/keychain is inside @/sandbox/Library/Caches/ImageCache" + keychainInSandbox},
        {"the documents a link into the keychain",
         [&](const fs::path& home) {
             usedHome(nullptr)(home);
             fs::create_directories(home / "keychain/documents");
             fs::permissions(home / "keychain", fs::perms::owner_all);
             fs::create_directory_symlink(home / "keychain/documents", home / "sandbox/Documents");
             return home;
         },
         "qorvane: @/sandbox/Documents is inside the keychain @/keychain" + keychainInSandbox},
        {"the preferences a link into the picture cache",
         [&](const fs::path& home) {
             usedHome(nullptr)(home);
             fs::create_directories(home / "sandbox/Library/Caches/ImageCache/preferences");
             fs::create_directory_symlink(home / "sandbox/Library/Caches/ImageCache/preferences",
                                          home / "sandbox/Library/Preferences");
             return home;
         },
         "qorvane: @/sandbox/Library/Preferences is inside @/sandbox/Library/Caches" + apart},
        {"the documents a link to the temporary folder",
         [&](const fs::path& home) {
             usedHome(nullptr)(home);
             fs::create_directories(home / "sandbox/tmp");
             fs::create_directory_symlink(home / "sandbox/tmp", home / "sandbox/Documents");
             return home;
         },
         "qorvane: @/sandbox/Documents is inside @/sandbox/tmp" + apart},
        {"the temporary folder a link to the sandbox",
         [&](const fs::path& home) {
             usedHome(nullptr)(home);
             fs::create_directory_symlink(home / "sandbox", home / "sandbox/tmp");
             return home;
         },
         "qorvane: @/sandbox is inside @/sandbox/tmp" + apart},
        {"the copy a link into the temporary folder", homeWithCopy("/sandbox/tmp", ""),
         "qorvane: @/sandbox/Documents/QorvaneGlobal.db is inside @/sandbox/tmp" + apart},
    };
    // Whether a user may write in a folder is the system's answer, not the folder's mode.
    if (namespaces) {
        cases.push_back({"the documents on a read-only mount",
                         [&](const fs::path& home) {
                             usedHome(nullptr)(home);
                             fs::create_directories(home / "sandbox/Documents");
                             return home;
                         },
                         "qorvane: @/sandbox/Documents is not a folder its user can read, write and enter (Read-only file system)" +
                             notPrivate,
                         readOnly});
    }
    // Each folder the program keeps state in, after the home ("@"), and each kind of thing there that
    // is not a folder its user can keep state in.
    const struct {
        const char* name;
        std::string path;  // after the home's path
    } places[] = {
        {"the home", ""},
        {"the keychain", "/keychain"},
        {"the QV_KEYCHAIN folder, no home", "-keychain"},
        {"the sandbox", "/sandbox"},
        {"the documents", "/sandbox/Documents"},
        {"the library", "/sandbox/Library"},
        {"the caches", "/sandbox/Library/Caches"},
        {"the preferences", "/sandbox/Library/Preferences"},
        {"the temporary folder", "/sandbox/tmp"},
    };
    const struct {
        const char* name;
        std::function<void(const fs::path& at)> make;  // what stands at the place's path
        std::string said;                              // after the place's path
        std::string saidOfTheHome;                     // when the home is what stands there
        bool anotherUsers = false;
    } kinds[] = {
        {"a link to nothing", [](const fs::path& at) { fs::create_symlink(at.parent_path() / "nothing", at); },
         " is a link to nothing (No such file or directory)" + notPrivate,
         " cannot be opened as a folder (No such file or directory)" + notHeld},
        {"a file", [](const fs::path& at) { std::ofstream(at) << "x"; }, " is not a folder (Not a directory)" + notPrivate,
         " cannot be opened as a folder (Not a directory)" + notHeld},
        {"a folder of another user", [](const fs::path& at) { fs::create_directory(at); },
         " belongs to another user (Operation not permitted)" + notPrivate, "", true},
        {"an own folder its user cannot write",
         [](const fs::path& at) {
             fs::create_directory(at);
             fs::permissions(at, fs::perms::owner_read | fs::perms::owner_exec);
         },
         " is not a folder its user can read, write and enter (Permission denied)" + notPrivate, ""},
        {"a link to a file",
         [](const fs::path& at) {
             std::ofstream(at.parent_path() / "a file") << "x";
             fs::create_symlink(at.parent_path() / "a file", at);
         },
         " is not a folder (Not a directory)" + notPrivate, " cannot be opened as a folder (Not a directory)" + notHeld},
    };
    for (const auto& place : places) {
        const bool keychainBeside = place.path == "-keychain";  // $QV_KEYCHAIN names <home>-keychain
        for (const auto& kind : kinds) {
            const std::string said = place.path.empty() && !kind.saidOfTheHome.empty() ? kind.saidOfTheHome : kind.said;
            cases.push_back({std::string(place.name) + ", " + kind.name,
                             [&usedHome, &place, &kind, keychainBeside](const fs::path& home) {
                                 // A used home with the sandbox's folders (none for the QV_KEYCHAIN
                                 // folder), the kind at the place.
                                 if (!keychainBeside && !place.path.empty()) {
                                     usedHome(nullptr)(home);
                                     for (const char* folder : {"Documents", "Library/Caches", "Library/Preferences", "tmp"}) {
                                         fs::create_directories(home / "sandbox" / folder);
                                     }
                                 }
                                 const fs::path at = home.string() + place.path;
                                 fs::remove_all(at);
                                 kind.make(at);
                                 return home;
                             },
                             "qorvane: @" + place.path + said, "", false,
                             kind.anotherUsers ? "home" + place.path : "", keychainBeside ? "-keychain" : ""});
        }
    }
    std::vector<std::string> notMade;  // the cases this user cannot make
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path folder = base / c.name;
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
        const auto withHome = [&home](std::string text, const std::string& mark) {
            for (size_t at; (at = text.find(mark)) != std::string::npos;) text.replace(at, mark.size(), home.string());
            return text;
        };
        program::Run run = program::run("--home '" + (c.emptyHome ? "" : home.string()) + "'", folder.string(), false,
                                        "", withHome(c.launcher.empty() ? asUser : c.launcher, "{home}"),
                                        c.keychain.empty() ? "" : "QV_KEYCHAIN='" + home.string() + c.keychain + "'");
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.output, withHome(c.said, "@"));
        EXPECT_EQ(everythingIn(folder), before);
    }
    if (!namespaces) notMade.push_back("the documents on a read-only mount");
    if (!notMade.empty()) GTEST_SKIP() << "not made by this user: " << notMade.front();
}

// A start refused at whichever step changes nothing: where the system will not narrow a folder (one
// made append-only) or make one (a file system with room for no more folders, or for one or two),
// each mode changed is put back and each folder made is removed, those above the home included, and
// the line gives the system's reason alone. Root alone makes a folder append-only or mounts a file
// system, so the starts run as root.
TEST_F(Program, AStartRefusedAtAnyStepPutsBackEveryChange) {
    if (::geteuid() != 0) GTEST_SKIP() << "only root makes a folder append-only or mounts a file system";
    const fs::path script = writeScript(base / "quit.qvs", {"quit"});
    const std::string notHeld =
        ": the program keeps its files only in a home folder it can open and lock; start it with another --home DIR\n";
    const struct {
        const char* name;
        std::vector<std::string> folders;  // made 0755 in the case's folder, in order
        std::string appendOnly;            // made append-only ("" none)
        int room;                          // folders the file system can still make; -1: no mount
        std::string home;                  // in the case's folder ("@")
        std::string keychain;              // $QV_KEYCHAIN in the case's folder, when set
        std::string said;
    } cases[] = {
        {"narrowing the home", {"home", "home/sandbox", "home/keychain"}, "home", -1, "home", "",
         "qorvane: @/home is open to other users and its mode cannot be changed (Operation not permitted)\n"},
        {"narrowing the keychain after the home", {"home", "home/keychain"}, "home/keychain", -1, "home", "",
         "qorvane: @/home/keychain is open to other users and its mode cannot be changed (Operation not permitted)\n"},
        {"narrowing the temporary folder after the home, the sandbox and the keychain",
         {"home", "home/keychain", "home/sandbox", "home/sandbox/tmp"}, "home/sandbox/tmp", -1, "home", "",
         "qorvane: @/home/sandbox/tmp is open to other users and its mode cannot be changed (Operation not permitted)\n"},
        {"making the sandbox after narrowing the home", {"home", "home/keychain"}, "", 0, "home", "",
         "qorvane: @/home/sandbox cannot be made (No space left on device)\n"},
        {"making the keychain after the sandbox", {"home"}, "", 1, "home", "",
         "qorvane: @/home/keychain cannot be made (No space left on device)\n"},
        {"making the keychain after the home and the sandbox", {}, "", 2, "home", "",
         "qorvane: @/home/keychain cannot be made (No space left on device)\n"},
        {"making the home after the folder above it", {}, "", 1, "above/home", "",
         "qorvane: @/above/home cannot be made (No space left on device)" + notHeld},
        {"making the QV_KEYCHAIN folder after the sandbox and the folder above it", {"home"}, "", 2, "home", "above/keychain",
         "qorvane: @/above/keychain cannot be made (No space left on device)\n"},
    };
    std::vector<std::string> notMade;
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
            fs::permissions(folder / made, fs::perms(0755));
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
        program::Run run = program::run("--home '" + at + "/" + c.home + "' --script '" + script.string() + "'", at, false,
                                        "", "", c.keychain.empty() ? "" : "QV_KEYCHAIN='" + at + "/" + c.keychain + "'");
        EXPECT_EQ(run.status, 1);
        std::string said = c.said;
        said.replace(said.find('@'), 1, at);
        EXPECT_EQ(run.output, said);
        EXPECT_EQ(everythingIn(folder), before);
        if (!c.appendOnly.empty()) std::system(("chattr -a '" + appendOnly + "'").c_str());
        if (mounted) std::system(("umount '" + folder.string() + "'").c_str());
    }
    if (!notMade.empty()) GTEST_SKIP() << "not made here: " << notMade.front();
}

// A folder given as the home that holds what is not the program's is not the program's to narrow:
// where other users can write in it (its group or others, sticky or not) the start is refused on one
// line that names it and says what to do, and the folder is left as it was; where they can only read
// it, it is used as it is, and the program keeps its state in folders of its own within it (0700).
// A folder holding nothing but the program's own state (its folders, settings, the demo state, the
// lock file, a temporary file of its own write) is narrowed as before. The keychain a variable names
// holds nothing but items, and is refused wherever others can reach it.
TEST_F(Program, OnlyAFolderHoldingNothingButTheProgramsOwnIsNarrowed) {
    const fs::path script = writeScript(base / "quit.qvs", {"quit"});
    const std::string ownHome[] = {"sandbox/", "keychain/",          "settings.json",        "demo-service.json",
                                   "demo-service.sock", ".lock", "settings.json.tmp-1-1"};
    const struct {
        const char* name;
        unsigned mode;
        std::vector<std::string> holds;  // a name ending in "/" a folder; "other.txt" another user's
        const char* as;                  // "--home", "QV_KEYCHAIN", or "tmp": the sandbox's, a link to it
        std::string said;                // "" the start runs; "@" stands for the folder
        unsigned modeAfter;
    } cases[] = {
        {"open to all, sticky", 01777, {"notes.txt"}, "--home",
         "qorvane: @ holds what is not the program's and other users can write in it; start the program with --home naming "
         "a folder of your own\n",
         01777},
        {"its group may write", 0775, {"public_html/"}, "--home",
         "qorvane: @ holds what is not the program's and other users can write in it; start the program with --home naming "
         "a folder of your own\n",
         0775},
        {"others may write", 0703, {"notes.txt"}, "--home",
         "qorvane: @ holds what is not the program's and other users can write in it; start the program with --home naming "
         "a folder of your own\n",
         0703},
        {"others may read", 0755, {"notes.txt", "public_html/", "sandbox/"}, "--home", "", 0755},
        {"its group may read", 0750, {"notes.txt"}, "--home", "", 0750},
        {"the program's own state alone, open to all", 0777,
         std::vector<std::string>(std::begin(ownHome), std::end(ownHome)), "--home", "", 0700},
        {"a keychain others may read, holding a note", 0755, {"pwd.item", "notes.txt"}, "QV_KEYCHAIN",
         "qorvane: @ holds what is not the program's and other users can reach it; start the program with QV_KEYCHAIN "
         "naming a folder of your own\n",
         0755},
        {"a keychain of items alone, open to all", 0777, {"pwd.item", "uuid.item.tmp-1-1"}, "QV_KEYCHAIN", "", 0700},
        {"the sandbox's temporary folder, open to all, holding another user's file", 01777, {"other.txt"}, "tmp",
         "qorvane: @ holds what is not the program's and other users can write in it; start the program with --home naming "
         "a folder of your own\n",
         01777},
        {"the sandbox's temporary folder, open to all, holding the member's file", 0777, {"notes.txt"}, "tmp", "", 0700},
        {"the sandbox's temporary folder, open to all and sticky, holding the member's file", 01777, {"notes.txt"}, "tmp",
         "qorvane: @ holds what is not the program's and other users can write in it; start the program with --home naming "
         "a folder of your own\n",
         01777},
    };
    const bool root = ::geteuid() == 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path folder = base / program::caseName(c.name);
        fs::create_directories(folder);
        for (const auto& name : c.holds) {
            if (name.back() == '/') {
                fs::create_directories(folder / name);
            } else {
                std::ofstream(folder / name) << "{}";
            }
        }
        if (fs::exists(folder / "other.txt") && (!root || ::chown((folder / "other.txt").c_str(), 65534, 65534) != 0)) {
            continue;  // only root gives a file away
        }
        fs::permissions(folder, fs::perms(c.mode));
        const auto before = everythingIn(folder);
        const std::string as = c.as;
        const fs::path home = as == "--home" ? folder : base / (program::caseName(c.name) + "-home");
        std::string named = folder.string();  // as the program names the folder
        if (as == "tmp") {
            fs::create_directories(home / "sandbox");
            fs::create_directory_symlink(folder, home / "sandbox/tmp");
            named = (home / "sandbox/tmp").string();
        }
        program::Run run = program::run("--home '" + home.string() + "' --script '" + script.string() + "'", base.string(),
                                        false, "", "", as == "QV_KEYCHAIN" ? "QV_KEYCHAIN='" + folder.string() + "'" : "");
        struct stat st {};
        ASSERT_EQ(::stat(folder.c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & 07777, c.modeAfter);
        if (c.said.empty()) {
            EXPECT_EQ(run.status, 0) << run.output;
            for (const fs::path& own : {home / "sandbox", home / "keychain"}) {
                if (as == "QV_KEYCHAIN" && own.filename() == "keychain") continue;
                EXPECT_EQ(fs::status(own).permissions() & fs::perms::all, fs::perms(0700)) << own;
            }
        } else {
            std::string said = c.said;
            said.replace(said.find('@'), 1, named);
            EXPECT_EQ(run.status, 1);
            EXPECT_EQ(run.output, said);
            EXPECT_EQ(everythingIn(folder), before);
        }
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
