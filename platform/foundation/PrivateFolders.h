#pragma once
#include <sys/stat.h>

#include <string>
#include <vector>

namespace pf {

// Folders made private one after the other, each change kept so that all of them can be put back
// (a start refused at a later step changes nothing): each folder made, in the order made, and each
// folder narrowed, with its mode before. A folder is narrowed through a descriptor of the very
// folder that was looked at: its real path is opened without following a link at its end and must
// be the folder found there, so a link put in its place meanwhile leads the change nowhere else.
// What is not put back is kept: destroying it forgets the changes.
class PrivateFolders {
public:
    PrivateFolders() = default;
    ~PrivateFolders();
    PrivateFolders(const PrivateFolders&) = delete;
    PrivateFolders& operator=(const PrivateFolders&) = delete;

    // As FileManager::makePrivateFolder, its changes kept; "" or why not. When it fails, what it
    // changed itself is put back at once.
    std::string make(const std::string& path);
    // Whether `path` (as named) is a folder made here.
    bool made(const std::string& path) const;
    // Every folder made that is still empty removed (the folder that held it given back its times),
    // then every mode changed put back, the last first; then nothing is kept. A folder that holds
    // anything (not made here) stays.
    void undo();

private:
    struct Narrowed {
        int folder;  // a descriptor of the folder itself
        unsigned mode;
    };
    struct Made {
        std::string folder;
        struct timespec above[2];  // the times of the folder holding it, before it was made
    };
    std::vector<Made> made_;
    std::vector<Narrowed> narrowed_;
};

}  // namespace pf
