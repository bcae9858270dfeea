#pragma once
// QorvaneDatabase: the application's local SQLite database "QorvaneGlobal.db".
//
// The database ships with the program (built from resources/database when the program is
// built) and is copied to Documents on the first start; the copy is made once and never
// overwritten, so what the member stored survives updates, unless it is damaged: a copy that
// SQLite cannot read, or that lacks a table of the seed, or anything but a regular file of the
// member's at its name (a FIFO, a link leading nowhere or to anything else; not a folder, below), is
// replaced by the seed at the first operation in the home (nothing of it is kept). SQLite follows a link at
// the copy's name and opens the journal, log and log index ("-journal", "-wal", "-shm") beside the
// file it leads to, never through a link: anything but a regular file of the member's at one of
// those names (a FIFO, a socket, a link, another user's file) is removed then (the name alone,
// never what a link leads to), and the member's sound copy kept. A folder at the copy's name or a
// companion's is never removed (it may hold anything): the program does not start while one is
// there (startRefusal), and one that appears later leaves the copy as it is, unopened. What a
// name holds is told without opening it, and nothing else is ever opened, so a FIFO there never
// holds the start (nor an operation, should one appear later: it then fails until the next start,
// which removes it). Each operation opens the copy,
// runs prepared statements with bound parameters (cached for the length of the operation)
// and closes it again. A database that cannot be opened or read gives empty results and
// failed updates, never a crash. Operations are serialised, so any thread may call them.
#include <memory>
#include <string>
#include <vector>

#include "core/AlbumModel.h"
#include "core/CompanyModel.h"
#include "core/Nationality.h"
#include "core/PhoneAreaNumObject.h"

class QorvaneDatabase {
public:
    static constexpr const char* kFileName = "QorvaneGlobal.db";

    // The shared database; installs the Documents copy when there is none yet.
    static std::shared_ptr<QorvaneDatabase> sharedInstance();

    // Home-background album (table album_background).
    bool deleteAllAlbums();
    // All rows in ascending id.
    std::vector<std::shared_ptr<AlbumModel>> getAlbums();
    // One row per record, in order (all or none).
    bool addAlbums(const std::vector<std::shared_ptr<AlbumModel>>& albums);
    // The picture marked "1"; "" when none.
    std::string getPicNameWithAlbumBg();

    // Group-company directory (table company_custom); row order is the member's order.
    std::vector<std::shared_ptr<CompanyModel>> getCompanyModels();
    // Replaces every row with the records, in order. All or none: on a failure the previous
    // rows stay.
    bool updateCompanyModels(const std::vector<std::shared_ptr<CompanyModel>>& companies);

    // Calling codes (table country_code), in table order.
    std::vector<std::shared_ptr<PhoneAreaNumObject>> getAllCountryPhoneNum();
    // Nationalities (table nation) in _id order, up to _id 240.
    std::vector<std::shared_ptr<Nationality>> getAllnationality();

    // Documents/QorvaneGlobal.db of the current home.
    static std::string databasePath();
    // The database shipped with the program: the bundle's "QorvaneGlobal.db" when the bundle
    // has one, else the one built with the program. Tests may point it elsewhere.
    static std::string seedPath();
    static void setSeedPath(const std::string& path);  // "" goes back to the default
    // Copies the seed to Documents unless a usable database is there already (what stands at a
    // companion's name and is no companion goes first; a damaged copy is replaced, with its
    // companions; companions left without a database go too). True when Documents holds a
    // database file afterwards; false, and nothing changed, while a folder stands at the copy's
    // name or a companion's.
    static bool installIfNeeded();
    // Why the program cannot start on what stands at the copy's names, as one line ("" when it can):
    // a folder at the copy's name, or at a companion's beside it or beside the file a link at the
    // copy's name leads to. Told without changing or making anything.
    static std::string startRefusal();
    // The folder that truly holds the copy (the folder of the file its name leads to, every link
    // followed) when that is not Documents, so that it is kept the member's alone like the home's
    // folders; "" when the copy lies in Documents, or its name leads to no regular file of the
    // member's (such a copy is replaced by one in Documents). Nothing is made.
    static std::string copyFolderOutsideDocuments();

    QorvaneDatabase() = default;
};
