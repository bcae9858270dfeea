#include "core/QorvaneDatabase.h"

#include "core/BuildPaths.h"

#include <sqlite3.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <set>
#include <mutex>

#include "platform/foundation/FileManager.h"
#include "platform/foundation/Reset.h"
#include "platform/foundation/Sandbox.h"


namespace {

struct Shared {
    std::mutex mutex;  // serialises every operation and the installation
    std::shared_ptr<QorvaneDatabase> instance;
    std::string seedOverride;
    uint64_t installedGeneration = 0;  // Sandbox generation the Documents copy was checked for
};

Shared& shared() {
    static Shared* s = [] {
        auto* made = new Shared();
        pf::registerReset([made] {
            std::lock_guard<std::mutex> lock(made->mutex);
            made->instance.reset();
            made->seedOverride.clear();
            made->installedGeneration = 0;
        });
        return made;
    }();
    return *s;
}

std::string seedPathLocked(const Shared& s) {
    if (!s.seedOverride.empty()) return s.seedOverride;
    if (auto bundled = pf::Sandbox::pathForResource(QorvaneDatabase::kFileName)) return *bundled;
    return BuildPaths::databaseSeed();
}

// The names SQLite opens beside a database: its rollback journal, its write-ahead log and the
// log's index.
constexpr const char* kCompanions[] = {"-journal", "-wal", "-shm"};

// Where SQLite opens the companions of the database at `path`: beside the file a link at its name
// leads to (SQLite follows the links of the database's path, then opens each companion without
// following a link at its name). "" when `path` leads to no regular file of this user's: a file
// that is another user's was not written by this program, and reads as absent.
std::string ownDatabaseFile(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != ::geteuid()) return "";
    char* resolved = ::realpath(path.c_str(), nullptr);
    if (!resolved) return "";
    std::string file = resolved;
    std::free(resolved);
    return file;
}

// Whether SQLite may open what stands at a companion's name as a companion: a regular file of this
// user's, or nothing. Looked at without following a link, as SQLite opens it: a link there (to a
// file, or to nothing) is no companion, nor is a FIFO, a folder or another user's file.
bool soundCompanion(const std::string& name) {
    struct stat st {};
    if (::lstat(name.c_str(), &st) != 0) return errno == ENOENT;
    return S_ISREG(st.st_mode) && st.st_uid == ::geteuid();
}

// Whether SQLite may open the database at `path`: it leads to a regular file of this user's, and
// each companion beside that file is one or is not there. Looked at without opening anything
// (opening a FIFO waits for a writer, and SQLite would open it so, the database or a companion, and
// never return).
bool openable(const std::string& path) {
    const std::string file = ownDatabaseFile(path);
    if (file.empty()) return false;
    for (const char* suffix : kCompanions) {
        if (!soundCompanion(file + suffix)) return false;
    }
    return true;
}

// Why the program cannot start, or the copy at `path` be used, on what stands at the copy's names
// ("" when nothing stands in the way): at the copy's name (a link there followed) nothing or a
// regular file of this user's that no other user can write; at each companion's name, beside it and
// beside the file a link at its name leads to (looked at without following a link there, as SQLite
// opens it), nothing or such a file. Anything else (a folder, a FIFO, a socket, a link at a
// companion's name or to nothing at the copy's, another user's file) is never removed.
std::string oddAtItsNames(const std::string& path) {
    std::vector<std::pair<std::string, bool>> names = {{path, true}};
    for (const char* suffix : kCompanions) names.push_back({path + suffix, false});
    if (const std::string file = ownDatabaseFile(path); !file.empty() && file != path) {
        for (const char* suffix : kCompanions) names.push_back({file + suffix, false});
    }
    for (const auto& [name, followed] : names) {
        if (std::string refusal = pf::FileManager::stateFileRefusal(name, followed, "the database's file"); !refusal.empty()) {
            return refusal;
        }
    }
    return "";
}

enum class Health { Sound, Damaged, Unknown };

// Whether SQLite reads the file as a sound database (Damaged: not a database, truncated, a page
// damaged, not a regular file or a companion not one; Unknown: busy, not checked), and the names
// of its tables when it is sound.
Health tablesOf(const std::string& path, std::set<std::string>& tables) {
    if (!openable(path)) return Health::Damaged;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        return Health::Damaged;
    }
    sqlite3_busy_timeout(db, 2000);
    Health health = Health::Damaged;
    sqlite3_stmt* stmt = nullptr;
    int rc = sqlite3_prepare_v2(db, "PRAGMA quick_check", -1, &stmt, nullptr);
    if (rc == SQLITE_OK) {
        rc = sqlite3_step(stmt);
        const unsigned char* text = rc == SQLITE_ROW ? sqlite3_column_text(stmt, 0) : nullptr;
        if (text && std::string(reinterpret_cast<const char*>(text)) == "ok") health = Health::Sound;
    }
    if (rc == SQLITE_BUSY || rc == SQLITE_LOCKED) health = Health::Unknown;
    sqlite3_finalize(stmt);
    if (health == Health::Sound &&
        sqlite3_prepare_v2(db, "SELECT name FROM sqlite_master WHERE type = 'table'", -1, &stmt, nullptr) == SQLITE_OK) {
        while (sqlite3_step(stmt) == SQLITE_ROW) {
            if (auto name = sqlite3_column_text(stmt, 0)) tables.insert(reinterpret_cast<const char*>(name));
        }
        sqlite3_finalize(stmt);
    }
    sqlite3_close(db);
    return health;
}

// The member's copy is kept unless SQLite cannot read it, it is not a regular file of the member's,
// a companion is not one and cannot be removed, or a table of the seed is missing (an empty or
// foreign file): then it is removed, with its companions, and the seed is installed again.
bool isUsableCopy(const std::string& target, const std::string& seed) {
    std::set<std::string> have, need;
    Health health = tablesOf(target, have);
    if (health == Health::Unknown) return true;  // in use: not judged now
    if (health == Health::Damaged) return false;
    if (tablesOf(seed, need) != Health::Sound) return true;  // nothing better to put in its place
    for (const auto& table : need) {
        if (!have.count(table)) return false;
    }
    return true;
}

// Removes the companions beside the copy's name `path`, which the new copy takes: each only a file
// of the member's, by its name, from the handle of the folder that truly holds the name (Documents,
// after every link). Those beside a file a link at the name led to stay with that file, which the
// new copy does not replace: they are what that file holds.
void removeCompanions(const std::string& path) {
    char* folder = ::realpath(pf::FileManager::deletingLastPathComponent(path).c_str(), nullptr);
    if (!folder) return;
    for (const char* suffix : kCompanions) {
        pf::FileManager::remove(pf::FileManager::Removal::named(folder, pf::FileManager::lastPathComponent(path) + suffix));
    }
    std::free(folder);
}

bool installLocked(Shared& s) {
    std::string target = QorvaneDatabase::databasePath();
    s.installedGeneration = pf::Sandbox::generation();
    const std::string seed = seedPathLocked(s);
    // Anything but the member's files at one of its names is left whole, and so is everything else:
    // the copy is not judged (a sound one would be taken for damaged) and stays unopened.
    if (!oddAtItsNames(target).empty()) return false;
    if (pf::FileManager::exists(target) && isUsableCopy(target, seed)) return true;
    // A damaged copy is replaced (the rename takes its name: a link there, and not the file it led
    // to); its companions go, as do companions left without a copy, which are no new copy's.
    removeCompanions(target);
    auto data = pf::FileManager::readFile(seed);
    if (!data) return false;
    // Written through a temporary file and a rename: never a half-copied database.
    return pf::FileManager::writeFile(target, *data);
}

// On the first operation in a home, the Documents copy is installed.
void ensureInstalledLocked(Shared& s) {
    if (s.installedGeneration != pf::Sandbox::generation()) installLocked(s);
}

// One opened database for the length of one operation, with its prepared statements.
class Connection {
public:
    explicit Connection(const std::string& path) {
        // Only a regular file of the member's, with companions that are such files or none, is
        // opened: anything else stays unopened until the next start removes or replaces it.
        if (!openable(path)) return;
        // Opened read-write without creating: a missing file is an error, not a new empty database.
        if (sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
            sqlite3_close(db_);
            db_ = nullptr;
            return;
        }
        sqlite3_busy_timeout(db_, 2000);
    }
    ~Connection() {
        for (auto& [sql, stmt] : statements_) sqlite3_finalize(stmt);
        if (db_) sqlite3_close(db_);
    }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    // The prepared statement for `sql`, reset and with its bindings cleared; nullptr when the
    // database is not usable (not opened, not a database, no such table).
    sqlite3_stmt* statement(const char* sql) {
        if (!db_) return nullptr;
        auto it = statements_.find(sql);
        if (it != statements_.end()) {
            sqlite3_reset(it->second);
            sqlite3_clear_bindings(it->second);
            return it->second;
        }
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_prepare_v2(db_, sql, -1, &stmt, nullptr) != SQLITE_OK) {
            sqlite3_finalize(stmt);
            return nullptr;
        }
        statements_.emplace(sql, stmt);
        return stmt;
    }

    // Runs a statement without results; the texts are bound in order.
    bool run(const char* sql, const std::vector<const std::string*>& texts = {}) {
        sqlite3_stmt* stmt = statement(sql);
        if (!stmt) return false;
        int index = 1;
        for (const std::string* text : texts) {
            if (sqlite3_bind_text(stmt, index++, text->data(), int(text->size()), SQLITE_TRANSIENT) != SQLITE_OK) {
                return false;
            }
        }
        int rc = sqlite3_step(stmt);
        sqlite3_reset(stmt);
        return rc == SQLITE_DONE;
    }

    // Runs `body` inside a transaction: committed when it returns true, rolled back otherwise.
    template <typename Body>
    bool transaction(Body body) {
        if (!run("BEGIN IMMEDIATE")) return false;
        if (body() && run("COMMIT")) return true;
        run("ROLLBACK");
        return false;
    }

private:
    sqlite3* db_ = nullptr;
    std::map<std::string, sqlite3_stmt*> statements_;
};

std::string columnText(sqlite3_stmt* stmt, int column) {
    const unsigned char* text = sqlite3_column_text(stmt, column);
    if (!text) return {};
    return std::string(reinterpret_cast<const char*>(text), size_t(sqlite3_column_bytes(stmt, column)));
}

// Reads every row of a query, handing each to `row`; false when the query failed.
template <typename Row>
bool query(Connection& db, const char* sql, Row row) {
    sqlite3_stmt* stmt = db.statement(sql);
    if (!stmt) return false;
    int rc;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) row(stmt);
    sqlite3_reset(stmt);
    return rc == SQLITE_DONE;
}

// Runs one operation on a freshly opened database under the shared lock.
template <typename Op>
auto withDatabase(Op op) {
    Shared& s = shared();
    std::lock_guard<std::mutex> lock(s.mutex);
    ensureInstalledLocked(s);
    Connection db(QorvaneDatabase::databasePath());
    return op(db);
}

}  // namespace

std::shared_ptr<QorvaneDatabase> QorvaneDatabase::sharedInstance() {
    Shared& s = shared();
    std::lock_guard<std::mutex> lock(s.mutex);
    if (!s.instance) s.instance = std::make_shared<QorvaneDatabase>();
    ensureInstalledLocked(s);
    return s.instance;
}

std::string QorvaneDatabase::databasePath() {
    return pf::FileManager::join(pf::Sandbox::documentsPath(), kFileName);
}

std::string QorvaneDatabase::seedPath() {
    Shared& s = shared();
    std::lock_guard<std::mutex> lock(s.mutex);
    return seedPathLocked(s);
}

void QorvaneDatabase::setSeedPath(const std::string& path) {
    Shared& s = shared();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.seedOverride = path;
}

std::string QorvaneDatabase::pathIn(const std::string& sandbox) {
    return pf::FileManager::join(pf::FileManager::join(sandbox, "Documents"), kFileName);
}

std::string QorvaneDatabase::trueFolder(const std::string& copy) {
    const std::string file = ownDatabaseFile(copy);
    return file.empty() ? "" : pf::FileManager::deletingLastPathComponent(file);
}

std::string QorvaneDatabase::startRefusal(const std::string& copy) { return oddAtItsNames(copy); }

bool QorvaneDatabase::installIfNeeded() {
    Shared& s = shared();
    std::lock_guard<std::mutex> lock(s.mutex);
    return installLocked(s);
}

bool QorvaneDatabase::deleteAllAlbums() {
    return withDatabase([](Connection& db) { return db.run("DELETE FROM album_background"); });
}

std::vector<std::shared_ptr<AlbumModel>> QorvaneDatabase::getAlbums() {
    return withDatabase([](Connection& db) {
        std::vector<std::shared_ptr<AlbumModel>> albums;
        bool ok = query(db, "SELECT pic_name, choosed FROM album_background ORDER BY id ASC", [&](sqlite3_stmt* row) {
            auto album = std::make_shared<AlbumModel>();
            album->picName = columnText(row, 0);
            album->choosed = columnText(row, 1);
            albums.push_back(std::move(album));
        });
        if (!ok) albums.clear();
        return albums;
    });
}

bool QorvaneDatabase::addAlbums(const std::vector<std::shared_ptr<AlbumModel>>& albums) {
    return withDatabase([&](Connection& db) {
        return db.transaction([&] {
            for (const auto& album : albums) {
                if (!album) continue;
                if (!db.run("INSERT INTO album_background (pic_name, choosed) VALUES (?, ?)",
                            {&album->picName, &album->choosed})) {
                    return false;
                }
            }
            return true;
        });
    });
}

std::string QorvaneDatabase::getPicNameWithAlbumBg() {
    return withDatabase([](Connection& db) {
        std::string name;
        bool found = false;
        query(db, "SELECT pic_name FROM album_background WHERE choosed = '1' ORDER BY id ASC", [&](sqlite3_stmt* row) {
            if (!found) name = columnText(row, 0);
            found = true;
        });
        return name;
    });
}

std::vector<std::shared_ptr<CompanyModel>> QorvaneDatabase::getCompanyModels() {
    return withDatabase([](Connection& db) {
        std::vector<std::shared_ptr<CompanyModel>> companies;
        bool ok = query(db,
                        "SELECT subTitle, icon, intro, introDesc, isCustom, typeCode, tel FROM company_custom "
                        "ORDER BY _id ASC",
                        [&](sqlite3_stmt* row) {
                            auto c = std::make_shared<CompanyModel>();
                            c->subTitle = columnText(row, 0);
                            c->icon = columnText(row, 1);
                            c->intro = columnText(row, 2);
                            c->introDesc = columnText(row, 3);
                            c->isCustom = columnText(row, 4);
                            c->typeCode = columnText(row, 5);
                            c->tel = columnText(row, 6);
                            companies.push_back(std::move(c));
                        });
        if (!ok) companies.clear();
        return companies;
    });
}

bool QorvaneDatabase::updateCompanyModels(const std::vector<std::shared_ptr<CompanyModel>>& companies) {
    return withDatabase([&](Connection& db) {
        return db.transaction([&] {
            if (!db.run("DELETE FROM company_custom")) return false;
            for (const auto& c : companies) {
                if (!c) continue;
                if (!db.run("INSERT INTO company_custom (subTitle, icon, intro, introDesc, isCustom, typeCode, tel) "
                            "VALUES (?, ?, ?, ?, ?, ?, ?)",
                            {&c->subTitle, &c->icon, &c->intro, &c->introDesc, &c->isCustom, &c->typeCode, &c->tel})) {
                    return false;
                }
            }
            return true;
        });
    });
}

std::vector<std::shared_ptr<PhoneAreaNumObject>> QorvaneDatabase::getAllCountryPhoneNum() {
    return withDatabase([](Connection& db) {
        std::vector<std::shared_ptr<PhoneAreaNumObject>> entries;
        bool ok = query(db,
                        "SELECT country_en, country_cn, country_tw, phone, country_code, time FROM country_code "
                        "ORDER BY _id ASC",
                        [&](sqlite3_stmt* row) {
                            auto e = std::make_shared<PhoneAreaNumObject>();
                            e->contryName_en = columnText(row, 0);
                            e->contryName_cn = columnText(row, 1);
                            e->contryNmae_tw = columnText(row, 2);
                            e->phoneNum = columnText(row, 3);  // the integer as decimal text
                            e->contryCode = columnText(row, 4);
                            e->timeArea = columnText(row, 5);
                            entries.push_back(std::move(e));
                        });
        if (!ok) entries.clear();
        return entries;
    });
}

std::vector<std::shared_ptr<Nationality>> QorvaneDatabase::getAllnationality() {
    return withDatabase([](Connection& db) {
        std::vector<std::shared_ptr<Nationality>> nations;
        bool ok = query(db,
                        "SELECT _id, nationality, cName, eName, nationCode, pyHead FROM nation "
                        "WHERE _id <= 240 ORDER BY _id ASC",
                        [&](sqlite3_stmt* row) {
                            auto n = std::make_shared<Nationality>();
                            n->_id = columnText(row, 0);
                            n->nationality = columnText(row, 1);
                            n->cName = columnText(row, 2);
                            n->eName = columnText(row, 3);
                            n->nationCode = columnText(row, 4);
                            n->pyHead = columnText(row, 5);
                            n->priority = n->pyHead;
                            nations.push_back(std::move(n));
                        });
        if (!ok) nations.clear();
        return nations;
    });
}
