#include "platform/foundation/PrivateFolders.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "platform/foundation/FileManager.h"

namespace fs = std::filesystem;

namespace pf {
namespace {

std::string withReason(const std::string& what, int error) { return what + " (" + std::strerror(error) + ")"; }

// Gives the folder open as `folder` (a descriptor that may only name it) the mode `mode`; errno
// says why not.
bool setFolderMode(int folder, mode_t mode) {
    const std::string named = "/proc/self/fd/" + std::to_string(folder);
    if (::chmod(named.c_str(), mode) == 0) return true;
    if (errno != ENOENT) return false;
    // Without /proc: the folder opened again, for reading, through the descriptor.
    const int readable = ::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (readable < 0) return false;
    const bool changed = ::fchmod(readable, mode) == 0;
    const int error = errno;
    ::close(readable);
    errno = error;
    return changed;
}

// Removes the folder `made` when it is empty, and gives the folder that held it the times it had before.
void unmake(const std::string& made, const struct timespec (&above)[2]) {
    if (::rmdir(made.c_str()) != 0) return;
    std::string holder = FileManager::deletingLastPathComponent(made);
    ::utimensat(AT_FDCWD, holder.empty() ? "." : holder.c_str(), above, 0);
}

}  // namespace

PrivateFolders::~PrivateFolders() {
    for (const auto& n : narrowed_) ::close(n.folder);
}

bool PrivateFolders::made(const std::string& path) const {
    return std::any_of(made_.begin(), made_.end(), [&](const Made& m) { return m.folder == path; });
}

void PrivateFolders::undo() {
    for (auto it = made_.rbegin(); it != made_.rend(); ++it) unmake(it->folder, it->above);
    for (auto it = narrowed_.rbegin(); it != narrowed_.rend(); ++it) {
        setFolderMode(it->folder, mode_t(it->mode));
        ::close(it->folder);
    }
    made_.clear();
    narrowed_.clear();
}

std::string PrivateFolders::make(const std::string& path) {
    if (std::string refusal = FileManager::privateFolderRefusal(path, {path}); !refusal.empty()) return refusal;
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) {  // not there: each missing folder made, from the outermost
        const size_t before = made_.size();
        std::string at;
        for (const auto& part : fs::path(path)) {
            at = at.empty() ? part.string() : (fs::path(at) / part).string();
            if (part == "/" || part.empty()) continue;
            Made made{at, {}};
            const std::string holder = FileManager::deletingLastPathComponent(at);
            struct stat held {};
            if (::stat(holder.empty() ? "." : holder.c_str(), &held) == 0) made.above[0] = held.st_atim, made.above[1] = held.st_mtim;
            else made.above[0].tv_nsec = made.above[1].tv_nsec = UTIME_OMIT;
            if (::mkdir(at.c_str(), 0700) == 0) {
                made_.push_back(std::move(made));
            } else if (errno != EEXIST) {
                const int error = errno;
                while (made_.size() > before) {
                    unmake(made_.back().folder, made_.back().above);
                    made_.pop_back();
                }
                return withReason(path + " cannot be made", error);
            }
        }
        return "";
    }
    if ((st.st_mode & 077) == 0) return "";
    const std::string cannot = path + " is open to other users and its mode cannot be changed";
    char* real = ::realpath(path.c_str(), nullptr);
    if (!real) {
        const int error = errno;
        return withReason(cannot, error);
    }
    const int folder = ::open(real, O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    const int error = errno;
    std::free(real);
    if (folder < 0) return withReason(cannot, error);
    struct stat opened {};
    if (::fstat(folder, &opened) != 0 || opened.st_dev != st.st_dev || opened.st_ino != st.st_ino) {
        ::close(folder);
        return path + " was replaced while it was made private; nothing was changed";
    }
    if (!setFolderMode(folder, 0700)) {
        const int error = errno;
        ::close(folder);
        return withReason(cannot, error);
    }
    narrowed_.push_back({folder, unsigned(st.st_mode & 07777)});
    return "";
}

}  // namespace pf
