#pragma once
// FolderLock: a folder held by one holder at a time, for as long as the holder keeps it (a program
// keeps its home for its whole life). The lock is the system's: an exclusive flock on the folder
// itself, taken without waiting and held on an open descriptor, so it goes with the process
// however the process ends (a program stopped by kill -9 leaves nothing stale) and nothing is
// written for it. A second FolderLock on the same folder, in another process or in this one, by
// the same path or another, is refused at once. Only on a file system that refuses to lock a
// folder is the lock taken on a file in it, `kLockFileName`, made 0600 when missing and left there
// afterwards; one made by an attempt that could lock nothing goes again, so a folder not held is
// left as it was. On Linux the flock of a folder on NFS, SMB or a FUSE mount is taken, but on this
// machine alone: it keeps out holders on this machine, not one on another machine using the same
// folder.
#include <string>

namespace pf {

class FolderLock {
public:
    static constexpr const char* kLockFileName = ".lock";

    enum class Outcome {
        Held,            // this FolderLock holds the folder
        HeldElsewhere,   // another holder has it: nothing was changed
        WantsLockFile,   // the folder cannot be locked and its lock file is not made yet (asked not
                         // to make it): nothing was changed
        Failed,          // it cannot be opened as a folder, or cannot be locked: problem() says
                         // which, with the system's reason (e.g. "Not a directory", "No locks
                         // available"); where the lock file cannot stand for the folder either,
                         // the folder's own reason first, then why the file cannot be opened or
                         // locked
    };

    FolderLock() = default;
    // Tries once, never waits. Without `makeLockFile`, a folder that cannot be locked and holds no
    // lock file yet is left as it is: the outcome is WantsLockFile.
    explicit FolderLock(const std::string& folder, bool makeLockFile = true);
    ~FolderLock();
    FolderLock(FolderLock&& other) noexcept;
    FolderLock& operator=(FolderLock&& other) noexcept;
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    Outcome outcome() const { return outcome_; }
    bool held() const { return outcome_ == Outcome::Held; }
    // Why it is not held, "" when it is.
    const std::string& problem() const { return problem_; }
    // Whether the lock is held on `kLockFileName`, made by this FolderLock (a start that is then
    // refused removes it again).
    bool madeLockFile() const { return madeFile_; }

private:
    void release();

    int fd_ = -1;
    bool madeFile_ = false;
    Outcome outcome_ = Outcome::Failed;
    std::string problem_ = "no folder named";
};

}  // namespace pf
