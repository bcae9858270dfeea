// The program's copy of its database at the start: what stands at its name, or at the names SQLite
// opens beside the file that name leads to, is opened only when it is a regular file of the member's.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "ProgramRun.h"
#include "core/BuildPaths.h"
#include "platform/automation/ScreenDriver.h"
#include "platform/foundation/Sandbox.h"
#include "support/SocketFile.h"

namespace {

namespace fs = std::filesystem;

// The first text of a query on the database at `path` ("" when there is none, or it fails).
std::string firstText(const fs::path& path, const char* sql) {
    sqlite3* db = nullptr;
    std::string text;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr) == SQLITE_OK && sqlite3_step(stmt) == SQLITE_ROW) {
            if (const unsigned char* got = sqlite3_column_text(stmt, 0)) text = reinterpret_cast<const char*>(got);
        }
        sqlite3_finalize(stmt);
    }
    sqlite3_close(db);
    return text;
}

// The shipped database with a row of the member's ("mine", the chosen background).
void memberCopyAt(const fs::path& path) {
    fs::create_directories(path.parent_path());
    fs::copy_file(BuildPaths::databaseSeed(), path);
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, "INSERT INTO album_background (pic_name, choosed) VALUES ('mine', '1')", nullptr,
                           nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);
}

// What stands at the copy's name, or at the names SQLite opens beside the file that name leads to
// (its journal's, log's and log index's), at the start. A FIFO there would hold the start in
// SQLite's open, waiting for a writer that never comes. Only the member's own files are used there:
// anything else (a FIFO, a socket, a link at a companion's name, to a file or to nothing, a link to
// a FIFO at the copy's name, another user's file) refuses the start in one line naming it, and is
// left whole, as is everything else (the member's copy keeps its rows). A link at the copy's name
// to the member's copy is followed, as SQLite follows it, so the companions that count are those
// beside what it leads to. The programs run side by side, each killed if it has not ended within
// the guard.
TEST(DatabaseCopy, AnythingButTheMembersFilesAtItsNamesRefusesTheStartAndIsLeftWhole) {
    const pf::ScreenDriver driver;  // a temporary folder of the test's own
    const fs::path base = pf::Sandbox::home();
    const fs::path script = program::writeScript(base / "quit.qvs", {"quit"});
    const bool root = ::geteuid() == 0;
    struct Case {
        const char* what;
        std::function<void(const fs::path& copy, const fs::path& home)> put;
        std::string said;  // "" the start runs; else its line, "@" the home
    };
    const std::string notStarted = "; move it away or remove it, the program does not start while it is there\n";
    const std::string copyAt = "@/sandbox/Documents/QorvaneGlobal.db";
    const auto fifoAt = [](const char* suffix) {
        return [suffix](const fs::path& copy, const fs::path&) { ::mkfifo((copy.string() + suffix).c_str(), 0600); };
    };
    const auto linkedCopy = [](const fs::path& copy, const fs::path& home) {
        fs::rename(copy, home / "mine.db");
        fs::create_symlink(home / "mine.db", copy);
    };
    std::vector<Case> cases = {
        {"a FIFO at the copy",
         [](const fs::path& copy, const fs::path&) {
             fs::rename(copy, copy.string() + ".kept");
             ::mkfifo(copy.c_str(), 0600);
         },
         "qorvane: " + copyAt + " is a FIFO, not the database's file" + notStarted},
        {"a FIFO at the journal", fifoAt("-journal"), "qorvane: " + copyAt + "-journal is a FIFO, not the database's file" + notStarted},
        {"a FIFO at the log", fifoAt("-wal"), "qorvane: " + copyAt + "-wal is a FIFO, not the database's file" + notStarted},
        {"the journal a link to a file",
         [](const fs::path& copy, const fs::path& home) {
             std::ofstream(home / "a file") << "kept";
             fs::create_symlink(home / "a file", copy.string() + "-journal");
         },
         "qorvane: " + copyAt + "-journal is a link, not the database's file" + notStarted},
        {"a socket at the log's index",
         [](const fs::path& copy, const fs::path&) { ASSERT_TRUE(harness::leaveSocketFile(copy.string() + "-shm")); },
         "qorvane: " + copyAt + "-shm is a socket, not the database's file" + notStarted},
        {"the log beside the member's copy a link leads to a link to a file",
         [&](const fs::path& copy, const fs::path& home) {
             linkedCopy(copy, home);
             std::ofstream(home / "a file") << "kept";
             fs::create_symlink(home / "a file", home / "mine.db-wal");
         },
         "qorvane: @/mine.db-wal is a link, not the database's file" + notStarted},
        {"a link to a FIFO at the copy",
         [](const fs::path& copy, const fs::path& home) {
             fs::rename(copy, copy.string() + ".kept");
             ::mkfifo((home / "elsewhere").c_str(), 0600);
             fs::create_symlink(home / "elsewhere", copy);
         },
         "qorvane: " + copyAt + " is a FIFO, not the database's file" + notStarted},
        {"a link to the member's copy", linkedCopy, ""},
        {"a FIFO at the journal of the member's copy a link leads to",
         [&](const fs::path& copy, const fs::path& home) {
             linkedCopy(copy, home);
             ::mkfifo((home / "mine.db-journal").c_str(), 0600);
         },
         "qorvane: @/mine.db-journal is a FIFO, not the database's file" + notStarted},
    };
    if (root) {  // only root gives a file away
        cases.push_back({"another user's journal",
                         [](const fs::path& copy, const fs::path& home) {
                             const std::string journal = copy.string() + "-journal";
                             std::ofstream(journal) << std::string(512, '\0');
                             ASSERT_EQ(::chown(journal.c_str(), 65534, 65534), 0);
                         },
                         "qorvane: " + copyAt +
                             "-journal belongs to another user, in a folder the program keeps its state in; start the "
                             "program with --home naming a folder of your own\n"});
    }
    std::vector<program::Running> runs;
    std::vector<fs::path> homes;
    std::vector<std::vector<std::string>> before;
    for (const auto& c : cases) {
        homes.push_back(base / std::to_string(homes.size()));
        const fs::path copy = homes.back() / "sandbox/Documents/QorvaneGlobal.db";
        memberCopyAt(copy);
        c.put(copy, homes.back());
        std::vector<std::string> names;
        for (const auto& entry : fs::recursive_directory_iterator(homes.back())) names.push_back(entry.path().string());
        std::sort(names.begin(), names.end());
        before.push_back(names);
        runs.push_back(program::start({"--home", homes.back().string(), "--script", script.string()}));
    }
    EXPECT_TRUE(program::readToEnd(runs, 60)) << "a start was held";
    for (size_t i = 0; i < runs.size(); ++i) {
        SCOPED_TRACE(cases[i].what);
        std::string said = cases[i].said;
        for (size_t at; (at = said.find('@')) != std::string::npos;) said.replace(at, 1, homes[i].string());
        const int status = runs[i].end();
        if (said.empty()) {
            EXPECT_EQ(status, 0) << runs[i].printed;
        } else {
            EXPECT_EQ(status, 1);
            EXPECT_EQ(runs[i].printed, said);
            std::vector<std::string> names;
            for (const auto& entry : fs::recursive_directory_iterator(homes[i])) names.push_back(entry.path().string());
            std::sort(names.begin(), names.end());
            EXPECT_EQ(names, before[i]) << "left whole";
        }
        // The member's copy, wherever it was put, keeps its row (read once what was left whole beside
        // it is taken away: a FIFO there would hold the test).
        for (const fs::path& copy : {homes[i] / "sandbox/Documents/QorvaneGlobal.db.kept", homes[i] / "mine.db",
                                     homes[i] / "sandbox/Documents/QorvaneGlobal.db"}) {
            struct stat st {};
            if (::lstat(copy.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) continue;
            for (const char* suffix : {"-journal", "-wal", "-shm"}) {
                if (::lstat((copy.string() + suffix).c_str(), &st) == 0 && !S_ISREG(st.st_mode)) {
                    ::unlink((copy.string() + suffix).c_str());
                }
            }
            EXPECT_EQ(firstText(copy, "SELECT pic_name FROM album_background WHERE choosed = '1'"), "mine") << copy;
        }
    }
    if (!root) GTEST_SKIP() << "only root gives a file away: another user's journal not made";
}

// The folder that truly holds the copy, where a link at its name leads out of the home, is judged
// like the home's own and never given another mode: the member's folder that others may read (and
// that holds the member's other things) is used as it is; one other users can write in refuses the
// start, naming the command that puts it right.
TEST(DatabaseCopy, TheFolderALinkAtItsNameLeadsIntoIsUsedAsItIsOrRefused) {
    const pf::ScreenDriver driver;
    const fs::path base = pf::Sandbox::home();
    const fs::path script = program::writeScript(base / "quit.qvs", {"quit"});
    for (const unsigned mode : {0755u, 0775u}) {
        SCOPED_TRACE(mode);
        const fs::path home = base / ("home" + std::to_string(mode)), members = base / ("members" + std::to_string(mode));
        memberCopyAt(members / "QorvaneGlobal.db");
        std::ofstream(members / "notes.txt") << "the member's";
        fs::create_directories(members / "public_html");
        fs::create_directories(home / "sandbox/Documents");
        fs::create_symlink(members / "QorvaneGlobal.db", home / "sandbox/Documents/QorvaneGlobal.db");
        fs::permissions(members, fs::perms(mode));
        std::vector<program::Running> runs = {program::start({"--home", home.string(), "--script", script.string()})};
        EXPECT_TRUE(program::readToEnd(runs, 60));
        const int status = runs[0].end();
        if (mode == 0755u) {
            EXPECT_EQ(status, 0) << runs[0].printed;
        } else {
            EXPECT_EQ(status, 1);
            EXPECT_EQ(runs[0].printed, "qorvane: " + members.string() +
                                           " is a folder other users can write in (mode 0775); the program keeps its state "
                                           "only in folders of its user that no other user can write: chmod go-w " +
                                           members.string() + "\n");
        }
        EXPECT_EQ(fs::status(members).permissions(), fs::perms(mode)) << "never given another mode";
        EXPECT_TRUE(fs::is_symlink(home / "sandbox/Documents/QorvaneGlobal.db"));
        EXPECT_EQ(firstText(members / "QorvaneGlobal.db", "SELECT pic_name FROM album_background WHERE choosed = '1'"), "mine");
    }
}

}  // namespace
