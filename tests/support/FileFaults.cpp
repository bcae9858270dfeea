#include "support/FileFaults.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <utility>

namespace harness {
namespace {

std::atomic<FileFaults*> gFileFaults{nullptr};

// Runs the test's step before a rename or a link, once; whether the call is to fail.
bool renameRefused(const char* from, const char* to) {
    FileFaults* faults = gFileFaults.load();
    if (!faults) return false;
    if (faults->beforeRename) {
        auto step = std::exchange(faults->beforeRename, nullptr);
        const int saved = errno;
        step(from, to);
        errno = saved;
    }
    return faults->failRename;
}

}  // namespace

FileFaults::FileFaults() { gFileFaults = this; }
FileFaults::~FileFaults() { gFileFaults = nullptr; }

}  // namespace harness

extern "C" {

int fsync(int fd) {
    if (harness::FileFaults* faults = harness::gFileFaults.load(); faults && faults->failFolderSync) {
        struct stat st {};
        if (::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode)) {
            ++faults->refusedFolderSyncs;
            errno = EIO;
            return -1;
        }
    }
    return int(::syscall(SYS_fsync, fd));
}

int rename(const char* from, const char* to) noexcept {
    if (harness::renameRefused(from, to)) {
        errno = EROFS;
        return -1;
    }
    return int(::syscall(SYS_renameat2, AT_FDCWD, from, AT_FDCWD, to, 0u));
}

int renameat2(int fromFolder, const char* from, int toFolder, const char* to, unsigned int flags) noexcept {
    if (harness::FileFaults* faults = harness::gFileFaults.load(); faults && faults->noRenameat2) {
        errno = EINVAL;
        return -1;
    }
    if (harness::renameRefused(from, to)) {
        errno = EROFS;
        return -1;
    }
    return int(::syscall(SYS_renameat2, fromFolder, from, toFolder, to, flags));
}

int link(const char* from, const char* to) noexcept {
    if (harness::renameRefused(from, to)) {
        errno = EROFS;
        return -1;
    }
    return int(::syscall(SYS_linkat, AT_FDCWD, from, AT_FDCWD, to, 0));
}

int unlink(const char* path) noexcept {
    if (harness::FileFaults* faults = harness::gFileFaults.load(); faults && faults->refuseUnlinkOf == path) {
        errno = EACCES;
        return -1;
    }
    return int(::syscall(SYS_unlinkat, AT_FDCWD, path, 0));
}

int flock(int fd, int operation) noexcept {
    if (harness::FileFaults* faults = harness::gFileFaults.load()) {
        struct stat st {};
        const int error = ::fstat(fd, &st) != 0 ? 0 : S_ISDIR(st.st_mode) ? faults->folderLockError : faults->fileLockError;
        if (error != 0) {
            errno = error;
            return -1;
        }
    }
    return int(::syscall(SYS_flock, fd, operation));
}

int chmod(const char* path, mode_t mode) noexcept {
    if (harness::FileFaults* faults = harness::gFileFaults.load(); faults && faults->chmodError != 0) {
        errno = faults->chmodError;
        return -1;
    }
    return int(::syscall(SYS_fchmodat, AT_FDCWD, path, mode));
}

int mkdir(const char* path, mode_t mode) noexcept {
    if (harness::FileFaults* faults = harness::gFileFaults.load(); faults && faults->mkdirError != 0) {
        if (faults->mkdirsBeforeError > 0) {
            --faults->mkdirsBeforeError;
        } else {
            errno = faults->mkdirError;
            return -1;
        }
    }
    return int(::syscall(SYS_mkdirat, AT_FDCWD, path, mode));
}

}  // extern "C"
