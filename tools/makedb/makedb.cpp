// makedb: builds a SQLite database from a schema file and a seed file.
//
//   qv_makedb <schema.sql> <seed.sql> <out.db>
//
// The database is written to "<out.db>.tmp" and renamed into place only when every statement
// succeeded, so a failed build never leaves a half-filled database behind.
#include <sqlite3.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

bool readText(const std::string& path, std::string& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream ss;
    ss << in.rdbuf();
    out = ss.str();
    return true;
}

bool exec(sqlite3* db, const std::string& sql, const std::string& what) {
    char* error = nullptr;
    if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
        std::fprintf(stderr, "makedb: %s: %s\n", what.c_str(), error ? error : "unknown error");
        sqlite3_free(error);
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s <schema.sql> <seed.sql> <out.db>\n", argv[0]);
        return 2;
    }
    std::string schema, seed;
    if (!readText(argv[1], schema) || !readText(argv[2], seed)) {
        std::fprintf(stderr, "makedb: cannot read %s or %s\n", argv[1], argv[2]);
        return 1;
    }
    namespace fs = std::filesystem;
    fs::path out(argv[3]);
    fs::path tmp(out.string() + ".tmp");
    std::error_code ec;
    fs::create_directories(out.parent_path(), ec);
    fs::remove(tmp, ec);

    sqlite3* db = nullptr;
    if (sqlite3_open_v2(tmp.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
        std::fprintf(stderr, "makedb: cannot create %s: %s\n", tmp.c_str(), db ? sqlite3_errmsg(db) : "");
        sqlite3_close(db);
        return 1;
    }
    bool ok = exec(db, "BEGIN", "begin") && exec(db, schema, argv[1]) && exec(db, seed, argv[2]) &&
              exec(db, "COMMIT", "commit");
    sqlite3_close(db);
    if (!ok) {
        fs::remove(tmp, ec);
        return 1;
    }
    fs::rename(tmp, out, ec);
    if (ec) {
        std::fprintf(stderr, "makedb: cannot write %s: %s\n", out.c_str(), ec.message().c_str());
        fs::remove(tmp, ec);
        return 1;
    }
    return 0;
}
