#include "platform/foundation/FolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

#include "platform/foundation/FileManager.h"

namespace pf {

namespace {

// An exclusive flock on `fd`, without waiting; the errno of the attempt (0 when taken).
int lockExclusively(int fd) {
    for (;;) {
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0) return 0;
        if (errno != EINTR) return errno;
    }
}

std::string said(const std::string& what, int error) { return what + " (" + std::strerror(error) + ")"; }

// The lock file opened for writing, made (0600) when missing and `make` says so; -1 with errno when
// it cannot be (ENOENT: missing, and not to be made). `made` says whether this call made it.
int openLockFile(const std::string& file, bool make, bool& made) {
    made = false;
    for (;;) {
        int fd = ::open(file.c_str(), O_RDWR | O_NOFOLLOW | O_CLOEXEC);
        if (fd >= 0 || errno != ENOENT || !make) return fd;
        fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd >= 0) made = true;
        if (fd >= 0 || errno != EEXIST) return fd;
    }
}

}  // namespace

FolderLock::FolderLock(const std::string& folder, bool makeLockFile) {
    if (folder.empty()) return;
    fd_ = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd_ < 0) {
        problem_ = said(folder + " cannot be opened as a folder", errno);
        return;
    }
    int error = lockExclusively(fd_);
    bool made = false;
    // Why the folder itself cannot be locked, said first when the lock file cannot stand for it.
    std::string refused = said(folder + " cannot be locked", error);
    if (error != 0 && error != EWOULDBLOCK) {
        // A file system that does not lock folders: the lock file in it stands for the folder.
        ::close(fd_);
        const std::string file = folder + "/" + kLockFileName;
        fd_ = openLockFile(file, makeLockFile, made);
        if (fd_ < 0 && errno == ENOENT && !makeLockFile) {
            outcome_ = Outcome::WantsLockFile;
            problem_ = said(refused + ", and " + file + " is not made yet", ENOENT);
            return;
        }
        if (fd_ < 0) {
            problem_ = said(refused + ", nor can " + file + " be opened", errno);
            return;
        }
        error = lockExclusively(fd_);
        // Nothing can be locked there: a lock file made for nothing goes again (no holder can
        // have it), so that a folder not held is left as it was.
        if (error != 0 && error != EWOULDBLOCK && made) FileManager::remove(FileManager::Removal::named(folder, kLockFileName));
        refused = said(refused + ", nor can " + file + " be locked", error);
    }
    if (error == 0) {
        outcome_ = Outcome::Held;
        madeFile_ = made;
        problem_.clear();
        return;
    }
    ::close(fd_);
    fd_ = -1;
    if (error == EWOULDBLOCK) {
        outcome_ = Outcome::HeldElsewhere;
        problem_ = folder + " is held by another program";
    } else {
        problem_ = std::move(refused);
    }
}

FolderLock::~FolderLock() { release(); }

FolderLock::FolderLock(FolderLock&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)),
      madeFile_(std::exchange(other.madeFile_, false)),
      outcome_(std::exchange(other.outcome_, Outcome::Failed)),
      problem_(std::exchange(other.problem_, "no folder named")) {}

FolderLock& FolderLock::operator=(FolderLock&& other) noexcept {
    if (this != &other) {
        release();
        fd_ = std::exchange(other.fd_, -1);
        madeFile_ = std::exchange(other.madeFile_, false);
        outcome_ = std::exchange(other.outcome_, Outcome::Failed);
        problem_ = std::exchange(other.problem_, "no folder named");
    }
    return *this;
}

void FolderLock::release() {
    // Closing the only descriptor of the lock lets it go.
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
}

}  // namespace pf
