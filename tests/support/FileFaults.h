#pragma once
// Faults of the file system, for a test that must see what the code does when the system refuses
// a step a real disk seldom refuses (a folder's sync, a rename, a lock), or when a folder changes
// between two steps. The test program defines the C library's fsync, rename, renameat2, link,
// unlink, flock, chmod and mkdir itself (FileFaults.cpp; the linker takes a program's own definition before the
// library's), passing each straight to the system, unless a FileFaults lives: then each goes
// through it first. One at a time; only the calls of the thread that made it are meant (no other
// thread of a test writes files while it lives).
#include <functional>
#include <string>

namespace harness {

class FileFaults {
public:
    FileFaults();
    ~FileFaults();
    FileFaults(const FileFaults&) = delete;
    FileFaults& operator=(const FileFaults&) = delete;

    bool failFolderSync = false;  // fsync of a folder fails with EIO (a file's still syncs)
    bool failRename = false;      // every rename and link fails with EROFS
    // renameat2 fails with EINVAL before it does anything, as on a file system without it (a move
    // then goes by a link and an unlink); beforeRename waits for the link.
    bool noRenameat2 = false;
    std::string refuseUnlinkOf;   // unlink of this path fails with EACCES
    // flock on a folder fails with this error (as on a file system that cannot lock a folder), and
    // on a file with the other (as where nothing can be locked); 0: it locks.
    int folderLockError = 0;
    int fileLockError = 0;
    // chmod fails with this error (EROFS: as on a read-only mount), and mkdir with the other
    // (EACCES: as in a folder its user may not write to); 0: each goes to the system.
    int chmodError = 0;
    int mkdirError = 0;
    int mkdirsBeforeError = 0;  // mkdir goes to the system this many times before it fails
    // Runs once, just before the next rename or link (whether it is then to fail or not), with its
    // two paths: the test changes the folder there, as another process could at that moment.
    std::function<void(const std::string& from, const std::string& to)> beforeRename;

    // How many times a folder's sync was refused.
    int refusedFolderSyncs = 0;
};

}  // namespace harness
