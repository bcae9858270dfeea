// The program's copy of its database at the start: what stands at its name, or at the names SQLite
// opens beside it, is opened only when it is a regular file.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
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

// A FIFO at the copy's name, or at its journal's, log's or log index's (with the member's copy
// there, or none yet), would hold the start in SQLite's open (waiting for a writer that never
// comes) before the first prompt. Each is a damaged copy: the start goes on, and the copy is the
// shipped database again (the member's row gone, a regular file at the name, nothing at the others). A link is judged by what it leads to: one to a
// FIFO is replaced (the link, not the FIFO), one to the member's sound copy kept. The programs run
// side by side, each killed if it has not ended within the guard.
TEST(DatabaseCopy, AnythingButARegularFileAtItsNamesIsReplacedByTheShippedOneAndHoldsNoStart) {
    const pf::ScreenDriver driver;  // a temporary folder of the test's own
    const fs::path base = pf::Sandbox::home();
    const fs::path script = program::writeScript(base / "quit.qvs", {"quit"});
    const struct {
        const char* what;
        std::function<void(const fs::path& copy, const fs::path& home)> put;
        const char* background;  // the chosen background afterwards
        bool link;               // a link stands at the copy's name afterwards
    } cases[] = {
        {"a FIFO at the copy",
         [](const fs::path& copy, const fs::path&) {
             fs::remove(copy);
             ::mkfifo(copy.c_str(), 0600);
         },
         "", false},
        {"a FIFO at the journal",
         [](const fs::path& copy, const fs::path&) { ::mkfifo((copy.string() + "-journal").c_str(), 0600); }, "", false},
        {"a FIFO at the journal, no copy yet",
         [](const fs::path& copy, const fs::path&) {
             fs::remove(copy);
             ::mkfifo((copy.string() + "-journal").c_str(), 0600);
         },
         "", false},
        {"a FIFO at the log",
         [](const fs::path& copy, const fs::path&) { ::mkfifo((copy.string() + "-wal").c_str(), 0600); }, "", false},
        {"a FIFO at the log's index",
         [](const fs::path& copy, const fs::path&) { ::mkfifo((copy.string() + "-shm").c_str(), 0600); }, "", false},
        {"a link to a FIFO",
         [](const fs::path& copy, const fs::path& home) {
             fs::remove(copy);
             ::mkfifo((home / "elsewhere").c_str(), 0600);
             fs::create_symlink(home / "elsewhere", copy);
         },
         "", false},
        {"a link to the member's copy",
         [](const fs::path& copy, const fs::path& home) {
             fs::rename(copy, home / "mine.db");
             fs::create_symlink(home / "mine.db", copy);
         },
         "mine", true},
    };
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
        for (const char* companion : {"-journal", "-wal", "-shm"}) {
            const bool there = fs::exists(fs::symlink_status(copy.string() + companion));
            EXPECT_FALSE(there) << companion;
            sound = sound && !there;
        }
        if (!sound) continue;  // read by SQLite, a FIFO would hold the test
        EXPECT_EQ(firstText(copy, "SELECT cName FROM nation WHERE _id = 1"), "中国");
        EXPECT_EQ(firstText(copy, "SELECT pic_name FROM album_background WHERE choosed = '1'"), cases[i].background);
    }
    EXPECT_TRUE(fs::is_fifo(homes[5] / "elsewhere")) << "what the link to a FIFO led to is left";
}

}  // namespace
