#pragma once
// Sandbox: the application's home folder and its standard sub-folders, and the read-only bundle
// of resources shipped with the application.
//
//   <home>/Documents/             what the member's data needs to keep
//   <home>/Library/Caches/        what can be fetched again
//   <home>/Library/Preferences/   user defaults
//   <home>/tmp/
//
// The home is a setting: $QV_HOME, else ~/.local/share/qorvane. Folders are created when first
// asked for. Tests call useTemporaryHome(); the temporary folder is removed on reset, and the
// home goes back to its default. The bundle path is configuration and survives a reset.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/foundation/FileManager.h"

namespace pf {

class Sandbox {
public:
    static std::string home();
    // The home's path, as home() gives it, without making the folder (for a look that must change
    // nothing, as reading a file that may be there).
    static std::string homePath();
    static void setHome(const std::string& path);
    // A fresh empty home under the system's temporary folder; returns its path.
    static std::string useTemporaryHome();
    // Deletes everything in the home, as a tree (for tests: the application removed and installed
    // again; the program itself removes only through FileManager::remove).
    static void wipeHome();

    static std::string documentsPath();
    static std::string libraryPath();
    static std::string cachesPath();
    static std::string preferencesPath();
    static std::string tmpPath();
    // A removal in the folder `folder` of the home ("Library/Preferences"; "" the home itself): the
    // folder is reached from the one that holds the home (the program's home folder), by the home's
    // own name and then each of `folder`'s, never through a link. A home or a folder of it that is
    // a link is not entered: nothing is removed there.
    static FileManager::Removal removalIn(std::string_view folder);
    // The paths of those sub-folders of the home `home` (one not set yet, too), without making any
    // (for a look that must change nothing), parents before what they hold.
    static std::vector<std::string> folderPathsOf(const std::string& home);

    // The resources shipped with the application ($QV_RESOURCES unless set); empty if unset.
    static std::string bundlePath();
    static void setBundlePath(const std::string& path);
    // Path of a resource of the bundle ("airports.db", "images/logo.png") if it exists.
    static std::optional<std::string> pathForResource(const std::string& name);

    // Changes whenever the home changes or is wiped: stores that cache what they read from the
    // home compare it to know when to read again.
    static uint64_t generation();
};

}  // namespace pf
