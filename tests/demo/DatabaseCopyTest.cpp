// The program's copy of its database at the start: what stands at its name, or at the names SQLite
// opens beside the file that name leads to, is opened only when it is a regular file of the member's.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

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
// SQLite's open, waiting for a writer that never comes. A copy that is not a regular file of the
// member's, or leads to none, is replaced by the shipped database (the member's row gone, a regular
// file at the name; a link goes, not what it led to). Anything but a regular file of the member's at
// a companion's name (a FIFO, a link, to a file or to nothing, another user's file) is removed, and
// the member's sound copy kept: a link at the copy's name is followed, as SQLite follows it, so the
// companions that count are those beside what it leads to. The programs run side by side, each
// killed if it has not ended within the guard.
TEST(DatabaseCopy, AnythingButTheMembersRegularFilesAtItsNamesIsRemovedAndHoldsNoStart) {
    const pf::ScreenDriver driver;  // a temporary folder of the test's own
    const fs::path base = pf::Sandbox::home();
    const fs::path script = program::writeScript(base / "quit.qvs", {"quit"});
    const bool root = ::geteuid() == 0;
    struct Case {
        const char* what;
        std::function<void(const fs::path& copy, const fs::path& home)> put;
        const char* background;  // the chosen background afterwards: "mine" when the copy was kept
        bool link;               // a link stands at the copy's name afterwards
        std::string left = "";   // what stays beside it, after the home's path
    };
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
             fs::remove(copy);
             ::mkfifo(copy.c_str(), 0600);
         },
         "", false},
        {"a FIFO at the journal", fifoAt("-journal"), "mine", false},
        {"a FIFO at the journal, no copy yet",
         [](const fs::path& copy, const fs::path&) {
             fs::remove(copy);
             ::mkfifo((copy.string() + "-journal").c_str(), 0600);
         },
         "", false},
        {"a FIFO at the log", fifoAt("-wal"), "mine", false},
        {"a FIFO at the log's index", fifoAt("-shm"), "mine", false},
        {"the journal a link to a file",
         [](const fs::path& copy, const fs::path& home) {
             std::ofstream(home / "a file") << "kept";
             fs::create_symlink(home / "a file", copy.string() + "-journal");
         },
         "mine", false, "/a file"},
        {"a socket at the log's index",
         [](const fs::path& copy, const fs::path&) {
             const int at = ::socket(AF_UNIX, SOCK_STREAM, 0);
             sockaddr_un address {};
             address.sun_family = AF_UNIX;
             const std::string name = copy.string() + "-shm";
             ASSERT_LT(name.size(), sizeof address.sun_path);
             name.copy(address.sun_path, name.size());
             ASSERT_EQ(::bind(at, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
             ::close(at);
         },
         "mine", false},
        {"the log beside the member's copy a link leads to a link to a file",
         [&](const fs::path& copy, const fs::path& home) {
             linkedCopy(copy, home);
             std::ofstream(home / "a file") << "kept";
             fs::create_symlink(home / "a file", home / "mine.db-wal");
         },
         "mine", true, "/a file"},
        {"the journal a link to nothing",
         [](const fs::path& copy, const fs::path& home) {
             fs::create_symlink(home / "nothing", copy.string() + "-journal");
         },
         "mine", false},
        {"a link to a FIFO",
         [](const fs::path& copy, const fs::path& home) {
             fs::remove(copy);
             ::mkfifo((home / "elsewhere").c_str(), 0600);
             fs::create_symlink(home / "elsewhere", copy);
         },
         "", false, "/elsewhere"},
        {"a link to the member's copy", linkedCopy, "mine", true, "/mine.db"},
        {"a FIFO at the journal of the member's copy a link leads to",
         [&](const fs::path& copy, const fs::path& home) {
             linkedCopy(copy, home);
             ::mkfifo((home / "mine.db-journal").c_str(), 0600);
         },
         "mine", true, "/mine.db"},
    };
    if (root) {  // only root gives a file away
        cases.push_back({"another user's copy",
                         [](const fs::path& copy, const fs::path&) { ASSERT_EQ(::chown(copy.c_str(), 65534, 65534), 0); },
                         "", false});
        cases.push_back({"another user's journal",
                         [](const fs::path& copy, const fs::path&) {
                             const std::string journal = copy.string() + "-journal";
                             std::ofstream(journal) << std::string(512, '\0');
                             ASSERT_EQ(::chown(journal.c_str(), 65534, 65534), 0);
                         },
                         "mine", false});
    }
    std::vector<program::Running> runs;
    std::vector<fs::path> homes;
    for (const auto& c : cases) {
        homes.push_back(base / std::to_string(homes.size()));
        const fs::path copy = homes.back() / "sandbox/Documents/QorvaneGlobal.db";
        memberCopyAt(copy);
        c.put(copy, homes.back());
        runs.push_back(program::start({"--home", homes.back().string(), "--script", script.string()}));
    }
    EXPECT_TRUE(program::readToEnd(runs, 60)) << "a start was held";
    for (size_t i = 0; i < runs.size(); ++i) {
        SCOPED_TRACE(cases[i].what);
        EXPECT_EQ(runs[i].end(), 0) << runs[i].printed;
        const fs::path copy = homes[i] / "sandbox/Documents/QorvaneGlobal.db";
        EXPECT_EQ(fs::is_symlink(copy), cases[i].link);
        bool sound = fs::is_regular_file(copy);
        EXPECT_TRUE(sound);
        std::vector<std::string> left;
        for (const auto& entry : fs::recursive_directory_iterator(homes[i])) {
            const std::string name = entry.path().string().substr(homes[i].string().size());
            if (name == cases[i].left) {
                left.push_back(name);
                if (name == "/a file") {
                    std::ifstream in(entry.path());
                    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "kept") << "what a link led to";
                }
            }
            if (name.find("QorvaneGlobal.db-") == std::string::npos && name.find("mine.db-") == std::string::npos) continue;
            left.push_back(name);
            sound = false;
        }
        EXPECT_EQ(left, std::vector<std::string>(cases[i].left.empty() ? 0 : 1, cases[i].left));
        if (!sound) continue;  // read by SQLite, a FIFO would hold the test
        struct stat st {};
        ASSERT_EQ(::stat(copy.c_str(), &st), 0);
        EXPECT_EQ(st.st_uid, ::geteuid());
        EXPECT_EQ(firstText(copy, "SELECT cName FROM nation WHERE _id = 1"), "中国");
        EXPECT_EQ(firstText(copy, "SELECT pic_name FROM album_background WHERE choosed = '1'"), cases[i].background);
    }
}

// The folder that truly holds the copy, where a link at its name leads out of the home, is the
// member's alone like the home's own: open to all, it is narrowed to 0700, and the copy is used
// there.
TEST(DatabaseCopy, TheFolderALinkAtItsNameLeadsIntoIsMadePrivate) {
    const pf::ScreenDriver driver;
    const fs::path base = pf::Sandbox::home();
    const fs::path script = program::writeScript(base / "quit.qvs", {"quit"});
    const fs::path home = base / "home", shared = base / "shared";
    memberCopyAt(shared / "QorvaneGlobal.db");
    fs::create_directories(home / "sandbox/Documents");
    fs::create_symlink(shared / "QorvaneGlobal.db", home / "sandbox/Documents/QorvaneGlobal.db");
    fs::permissions(shared, fs::perms::all);
    std::vector<program::Running> runs = {program::start({"--home", home.string(), "--script", script.string()})};
    EXPECT_TRUE(program::readToEnd(runs, 60));
    EXPECT_EQ(runs[0].end(), 0) << runs[0].printed;
    EXPECT_EQ(fs::status(shared).permissions(), fs::perms::owner_all);
    EXPECT_TRUE(fs::is_symlink(home / "sandbox/Documents/QorvaneGlobal.db"));
    EXPECT_EQ(firstText(shared / "QorvaneGlobal.db", "SELECT pic_name FROM album_background WHERE choosed = '1'"), "mine");
}

}  // namespace
