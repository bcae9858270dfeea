#pragma once
// SandboxContents: what the application keeps, by name, in each folder of its sandbox where its
// writes go through a temporary file (FileManager::writeFile): the database copy and the archives
// in Documents, the exclusion list in Library, the cached replies, background pictures and their
// lists in Library/Caches, the cached pictures, the user defaults. A temporary file stands for the
// file it writes.
//
// At launch the stale temporary files of writes a stopped run never ended are swept from each of
// these folders, only where it is reached from the home without a link and holds nothing but what
// the application keeps there (FileManager::remove): a folder a link leads to, or one holding the
// member's own files, keeps everything. Library/Preferences is the user defaults' own: what it
// keeps there is theirs to say (UserDefaults::isOwnName), and they sweep it when they read their
// file, so the launch leaves it to them.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/foundation/FileManager.h"

class SandboxContents {
public:
    struct Folder {
        std::string path;  // in the sandbox
        // Whether the application keeps `name` there (a name the file of a temporary stands for).
        std::function<bool(std::string_view name)> keeps;
        // Swept by the launch (else by the store that writes there).
        bool sweptAtLaunch = true;
    };
    // Every such folder, parents before what they hold.
    static const std::vector<Folder>& folders();
    // Whether the application keeps the entry `name` in the folder `path` of the sandbox; false for
    // a folder it keeps nothing in by name.
    static bool keeps(std::string_view path, std::string_view name);
    // The removals that sweep the stale temporary files from each folder of the current sandbox that
    // the launch sweeps (it carries them out off the main thread).
    static std::vector<pf::FileManager::Removal> staleTemporaries();
};
