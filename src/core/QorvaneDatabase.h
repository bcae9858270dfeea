#pragma once
// QorvaneDatabase: the application's local SQLite database "QorvaneGlobal.db".
//
// The database ships with the program (built from resources/database when the program is
// built) and is copied to Documents on the first start; the copy is made once and never
// overwritten, so what the member stored survives updates, unless it is damaged: a copy that
// SQLite cannot read, or that lacks a table of the seed, is replaced by the seed at the first
// operation in the home (nothing of it is kept; a link at its name is replaced, never the file it
// leads to), and its companions beside it go. SQLite follows a link at the copy's name and opens
// the journal, log and log index ("-journal", "-wal", "-shm") beside the file it leads to, never
// through a link. Only files of the member's are used or removed there: anything else at the copy's
// name or a companion's (a folder, a FIFO, a socket, a link at a companion's name or to nothing at
// the copy's, another user's file, a file other users can write) is never removed, the program
// does not start while it is there (startRefusal), and one that appears later leaves the copy as it
// is, unopened. What a name holds is told without opening it, and nothing else is ever opened, so
// a FIFO there never holds the start, nor an operation. Each operation opens the copy,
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
    // Documents/QorvaneGlobal.db of the application home `sandbox`, named without making anything.
    static std::string pathIn(const std::string& sandbox);
    // The database shipped with the program: the bundle's "QorvaneGlobal.db" when the bundle
    // has one, else the one built with the program. Tests may point it elsewhere.
    static std::string seedPath();
    static void setSeedPath(const std::string& path);  // "" goes back to the default
    // Copies the seed to Documents unless a usable database is there already (a damaged copy is
    // replaced, and its companions go; so do companions left without a copy). True when Documents
    // holds a database file afterwards; false, and nothing changed, while anything but the member's
    // files stands at the copy's name or a companion's (startRefusal).
    static bool installIfNeeded();
    // Why the program cannot start on what stands at the names of the copy `copy` (as pathIn gives
    // it), as one line ("" when it can): at the copy's name (a link there followed) anything but
    // nothing or a regular file of the member's that no other user can write; at a companion's name
    // beside it, or beside the file a link at the copy's name leads to, anything but nothing or such
    // a file. Told without changing or making anything.
    static std::string startRefusal(const std::string& copy);
    // The folder that truly holds the copy `copy` (the folder of the file its name leads to, every
    // link followed), "" when its name leads to no regular file of the member's. Nothing is made.
    static std::string trueFolder(const std::string& copy);

    QorvaneDatabase() = default;
};
