#include "platform/foundation/FileManager.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <unordered_set>
#include <utility>

namespace fs = std::filesystem;

namespace pf {
namespace {

std::atomic<uint64_t> gTempCounter{0};

bool writeAll(int fd, std::string_view data) {
    const char* p = data.data();
    size_t left = data.size();
    while (left > 0) {
        ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        p += n;
        left -= size_t(n);
    }
    return true;
}

// Puts a folder's entries on disk (a rename in it survives a crash). A file system that does not
// sync folders (EINVAL) keeps them as they are made.
bool syncFolder(const std::string& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool synced = ::fsync(fd) == 0 || errno == EINVAL;
    ::close(fd);
    return synced;
}

}  // namespace

bool FileManager::exists(const std::string& path) {
    std::error_code ec;
    return !path.empty() && fs::exists(fs::symlink_status(path, ec));
}

bool FileManager::isDirectory(const std::string& path) {
    std::error_code ec;
    return !path.empty() && fs::is_directory(path, ec);
}

bool FileManager::isFile(const std::string& path) {
    std::error_code ec;
    return !path.empty() && fs::is_regular_file(fs::symlink_status(path, ec));
}

bool FileManager::createDirectories(const std::string& path) {
    if (path.empty()) return false;
    std::error_code ec;
    if (fs::is_directory(path, ec)) return true;
    // Each missing folder, from the outermost, made for the owner only.
    std::string made;
    for (const auto& part : fs::path(path)) {
        made = made.empty() ? part.string() : (fs::path(made) / part).string();
        if (part == "/" || part.empty()) continue;
        if (::mkdir(made.c_str(), 0700) != 0 && errno != EEXIST) return false;
    }
    if (fs::is_directory(path, ec)) return true;
    // A name that was there already and is no folder (a file, a link to nothing): errno says why.
    struct stat st {};
    errno = ::stat(path.c_str(), &st) != 0 ? errno : ENOTDIR;
    return false;
}

bool FileManager::removeItem(const std::string& path) {
    if (path.empty()) return false;
    std::error_code ec;
    fs::remove_all(path, ec);
    return !exists(path);
}

namespace {

// The rest of the opened file `st` describes; nullopt when it cannot be read or holds more than
// `maxBytes`. Its size is checked before reading, and again while reading: a file that grows
// meanwhile is not read past.
std::optional<std::string> readOpened(int fd, const struct stat& st, size_t maxBytes) {
    if (uint64_t(st.st_size) > maxBytes) return std::nullopt;
    std::string out;
    out.reserve(size_t(st.st_size));
    char buffer[1 << 16];
    for (;;) {
        ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0 || out.size() + size_t(n) > maxBytes) return std::nullopt;
        if (n == 0) return out;
        out.append(buffer, size_t(n));
    }
}

// The whole regular file `path` leads to (a link followed), of this user's alone when `ownOnly`
// (and, with `openToOthers`, none that other users can write), judged and read through one descriptor: the file whose kind and owner are looked at is the file
// read. Opened without waiting, so a FIFO there is neither waited on nor read. nullopt unless
// `found` is Read.
std::optional<std::string> readWhole(const std::string& path, size_t maxBytes, bool ownOnly, bool openToOthers,
                                     FileManager::Found& found) {
    using Found = FileManager::Found;
    found = Found::NotReadable;
    struct stat st {};
    const int fd = path.empty() ? -1 : ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        // Nothing read: whether anything stands at the name, and whose file it leads to.
        if (::lstat(path.c_str(), &st) != 0) {
            found = Found::Absent;
        } else if (ownOnly && ::stat(path.c_str(), &st) == 0 && st.st_uid != ::geteuid()) {
            found = Found::AnotherUsers;
        }
        return std::nullopt;
    }
    std::optional<std::string> data;
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) {
        if (ownOnly && st.st_uid != ::geteuid()) {
            found = Found::AnotherUsers;
        } else if (openToOthers && (st.st_mode & (S_IWGRP | S_IWOTH)) != 0) {
            found = Found::OpenToOthers;
        } else if ((data = readOpened(fd, st, maxBytes))) {
            found = Found::Read;
        }
    }
    ::close(fd);
    return data;
}

}  // namespace

std::optional<std::string> FileManager::readFile(const std::string& path, size_t maxBytes) {
    Found found;
    return readWhole(path, maxBytes, false, false, found);
}

std::optional<std::string> FileManager::readOwnFile(const std::string& path, size_t maxBytes) {
    Found found;
    return readWhole(path, maxBytes, true, false, found);
}

std::optional<std::string> FileManager::readOwnRegularFile(const std::string& path, size_t maxBytes, Found& found) {
    return readWhole(path, maxBytes, true, true, found);
}

FileManager::Written FileManager::write(const std::string& path, std::string_view data, unsigned mode) {
    if (path.empty() || isDirectory(path)) {
        errno = EISDIR;
        return Written::Not;
    }
    std::string folder = deletingLastPathComponent(path);
    if (!folder.empty() && !createDirectories(folder)) return Written::Not;
    std::string temp = path + kTemporaryMark + std::to_string(::getpid()) + "-" + std::to_string(gTempCounter++);
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode_t(mode));
    if (fd < 0) return Written::Not;
    // The mode given to open() is narrowed by the umask; a secret must end up with exactly `mode`.
    bool ok = ::fchmod(fd, mode_t(mode)) == 0 && writeAll(fd, data) && ::fsync(fd) == 0;
    int error = ok ? 0 : errno;
    if (::close(fd) != 0 && ok) {
        ok = false;
        error = errno;
    }
    if (ok && ::rename(temp.c_str(), path.c_str()) != 0) {
        ok = false;
        error = errno;
    }
    if (!ok) {
        remove(Removal::named(folder, lastPathComponent(temp)));  // this write's own, made above
        errno = error;
        return Written::Not;
    }
    // From here on the name holds the new content.
    return syncFolder(folder.empty() ? "." : folder) ? Written::Synced : Written::NotSynced;
}

bool FileManager::writeFile(const std::string& path, std::string_view data, unsigned mode) {
    return write(path, data, mode) == Written::Synced;
}

namespace {

// The process that writes a temporary file of writeFile ("<name>.tmp-<pid>-<counter>"); 0 when
// the name is not one.
pid_t temporaryOwner(std::string_view name) {
    const std::string_view mark = FileManager::kTemporaryMark;
    auto at = name.rfind(mark);
    if (at == std::string_view::npos) return 0;
    std::string_view rest = name.substr(at + mark.size());
    auto dash = rest.find('-');
    if (dash == std::string_view::npos || dash == 0) return 0;
    std::string_view pid = rest.substr(0, dash), counter = rest.substr(dash + 1);
    if (counter.empty() || pid.find_first_not_of("0123456789") != std::string_view::npos ||
        counter.find_first_not_of("0123456789") != std::string_view::npos || pid.size() > 9)
        return 0;
    return pid_t(std::stol(std::string(pid)));
}

// What stands at a name that is not a regular file, as a line says it: "is a folder", "is a FIFO".
std::string kindOf(const struct stat& st) {
    if (S_ISDIR(st.st_mode)) return "is a folder";
    if (S_ISLNK(st.st_mode)) return "is a link";
    if (S_ISFIFO(st.st_mode)) return "is a FIFO";
    if (S_ISSOCK(st.st_mode)) return "is a socket";
    return "is a device";
}

}  // namespace

bool FileManager::isTemporaryName(std::string_view name) { return temporaryOwner(name) != 0; }

std::string_view FileManager::writtenName(std::string_view name) {
    return isTemporaryName(name) ? name.substr(0, name.rfind(kTemporaryMark)) : name;
}

namespace {

// Closes a descriptor when it goes.
struct Held {
    int fd = -1;
    explicit Held(int f = -1) : fd(f) {}
    Held(const Held&) = delete;
    Held& operator=(const Held&) = delete;
    Held(Held&& other) noexcept : fd(std::exchange(other.fd, -1)) {}
    Held& operator=(Held&& other) noexcept {
        if (this != &other) {
            if (fd >= 0) ::close(fd);
            fd = std::exchange(other.fd, -1);
        }
        return *this;
    }
    ~Held() {
        if (fd >= 0) ::close(fd);
    }
};

// Whether `name` is one name of a folder: not empty, no "/", not "." nor "..".
bool isOneName(std::string_view name) {
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string_view::npos;
}

// The names of `below`, in order ("" and "." left out); false when one is "..".
bool namesOf(std::string_view below, std::vector<std::string>& names) {
    while (!below.empty()) {
        const size_t slash = below.find('/');
        const std::string_view name = below.substr(0, slash);
        below = slash == std::string_view::npos ? std::string_view() : below.substr(slash + 1);
        if (name.empty() || name == ".") continue;
        if (name == "..") return false;
        names.emplace_back(name);
    }
    return true;
}

// The folder of `removal`: `from` opened as named, then each name of `below` opened without
// following a link at it. `parent` holds the folder that holds it (when `below` names one) and
// `last` its name there. -1 with errno when it cannot be reached (ELOOP or ENOTDIR: a link, or
// something that is no folder, on the way).
Held reach(const FileManager::Removal& removal, Held& parent, std::string& last) {
    std::vector<std::string> names;
    if (!namesOf(removal.below, names)) {
        errno = EINVAL;
        return Held();
    }
    Held at(::open(removal.from.empty() ? "." : removal.from.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    for (size_t i = 0; at.fd >= 0 && i < names.size(); ++i) {
        Held next(::openat(at.fd, names[i].c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
        if (i + 1 == names.size()) {
            parent = std::move(at);
            last = names[i];
        }
        at = std::move(next);
    }
    return at;
}

// The removal's folder as a line names it.
std::string shownFolder(const FileManager::Removal& removal) {
    std::string shown = removal.from;
    std::vector<std::string> names;
    if (namesOf(removal.below, names)) {
        for (const auto& name : names) shown = FileManager::join(shown, name);
    }
    return shown;
}

// Removes the entry `name` of the folder `folder` when it is a regular file of this user's (or,
// with `socket`, a socket of this user's); anything else is left whole and said, `shown` naming it.
bool unlinkOwn(int folder, const std::string& name, const std::string& shown, bool socket) {
    struct stat st {};
    if (::fstatat(folder, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) return false;
    const bool own = st.st_uid == ::geteuid() && (S_ISREG(st.st_mode) || (socket && S_ISSOCK(st.st_mode)));
    if (own) return ::unlinkat(folder, name.c_str(), 0) == 0;
    const std::string stands = st.st_uid != ::geteuid() ? "belongs to another user" : kindOf(st);
    std::fprintf(stderr, "%s: %s %s, which the program did not write; it is left as it is\n", program_invocation_short_name,
                 shown.c_str(), stands.c_str());
    errno = EEXIST;
    return false;
}

// The entries of the folder `folder`, as lstat sees each; false when one is not what `keeps`
// takes, or is another user's, or the folder cannot be listed.
bool ownEntries(int folder, const std::function<bool(std::string_view)>& keeps, std::vector<FileManager::Entry>& entries) {
    const int listed = ::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    DIR* dir = listed >= 0 ? ::fdopendir(listed) : nullptr;
    if (!dir) {
        if (listed >= 0) ::close(listed);
        return false;
    }
    bool own = true;
    while (const dirent* entry = ::readdir(dir)) {
        const std::string_view name = entry->d_name;
        if (name == "." || name == "..") continue;
        struct stat st {};
        if (::fstatat(folder, entry->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0) continue;  // gone meanwhile
        if (!keeps || !keeps(name) || st.st_uid != ::geteuid()) {
            own = false;
            break;
        }
        FileManager::Entry e{std::string(name), S_ISREG(st.st_mode), 0, 0};
        if (e.file) {
            e.bytes = uint64_t(st.st_size);
            e.modified = double(st.st_mtim.tv_sec) + double(st.st_mtim.tv_nsec) / 1e9;
        }
        entries.push_back(std::move(e));
    }
    ::closedir(dir);
    return own;
}

}  // namespace

size_t FileManager::remove(const Removal& removal) {
    Held parent;
    std::string last;
    Held folder = reach(removal, parent, last);
    const std::string shown = shownFolder(removal);
    if (!removal.name.empty()) {
        if (folder.fd < 0) return 0;
        if (!isOneName(removal.name)) {
            errno = EINVAL;
            return 0;
        }
        return unlinkOwn(folder.fd, removal.name, join(shown, removal.name), removal.socket) ? 1 : 0;
    }
    if (folder.fd < 0) {
        // A link standing at the folder's own name goes as a link, when the folder goes too.
        struct stat st {};
        if (removal.folderToo && parent.fd >= 0 && ::fstatat(parent.fd, last.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 &&
            S_ISLNK(st.st_mode) && st.st_uid == ::geteuid()) {
            ::unlinkat(parent.fd, last.c_str(), 0);
        }
        return 0;
    }
    std::vector<Entry> entries;
    if (!ownEntries(folder.fd, removal.keeps, entries)) return 0;
    std::vector<std::string> picked;
    if (removal.picks) {
        picked = removal.picks(entries);
    } else {
        for (const Entry& e : entries) picked.push_back(e.name);
    }
    // Only what was listed there, and judged with the rest, goes.
    std::unordered_set<std::string_view> listed;
    for (const Entry& e : entries) listed.insert(e.name);
    size_t removed = 0;
    for (const std::string& name : picked) {
        if (listed.count(name) && unlinkOwn(folder.fd, name, join(shown, name), removal.socket)) ++removed;
    }
    // Only an empty folder goes: what was left in it keeps it.
    if (removal.folderToo && parent.fd >= 0) ::unlinkat(parent.fd, last.c_str(), AT_REMOVEDIR);
    return removed;
}

std::vector<std::string> FileManager::staleTemporaries(const std::vector<Entry>& entries) {
    std::vector<std::string> stale;
    for (const Entry& e : entries) {
        const pid_t owner = temporaryOwner(e.name);
        if (owner == 0) continue;
        const bool running = owner == ::getpid() || ::kill(owner, 0) == 0 || errno == EPERM;
        if (!running) stale.push_back(e.name);
    }
    return stale;
}

std::string FileManager::stateFileProblem(const std::string& path, bool followLink) {
    struct stat st {};
    if (path.empty() || ::lstat(path.c_str(), &st) != 0) return "";
    if (followLink && S_ISLNK(st.st_mode) && ::stat(path.c_str(), &st) != 0) return "is a link to nothing";
    if (!S_ISREG(st.st_mode)) return kindOf(st);
    if (st.st_uid != ::geteuid()) return "belongs to another user";
    if ((st.st_mode & (S_IWGRP | S_IWOTH)) != 0) return "can be written by other users (mode " + modeText(st.st_mode) + ")";
    return "";
}

std::string FileManager::stateFileRefusal(const std::string& path, bool followLink, const std::string& what) {
    const std::string problem = stateFileProblem(path, followLink);
    if (problem.empty()) return "";
    if (problem.starts_with("can be written")) {
        return path + " " + problem + "; the program keeps its state only in files no other user can write: chmod go-w " + path;
    }
    return path + " " + problem + (problem.starts_with("is ") ? ", not " + what : "") +
           "; move it away or remove it, the program does not start while it is there";
}

std::string FileManager::modeText(unsigned mode) {
    char text[8];
    std::snprintf(text, sizeof text, "%04o", mode & 07777);
    return text;
}

void FileManager::sayNotWritten(const std::string& path, int error, std::string_view whatFollows) {
    std::fprintf(stderr, "%s: %s cannot be written (%s): %.*s\n", program_invocation_short_name, path.c_str(),
                 std::strerror(error), int(whatFollows.size()), whatFollows.data());
}

std::vector<std::string> FileManager::listDirectory(const std::string& path) {
    std::vector<std::string> out;
    std::error_code ec;
    if (!isDirectory(path)) return out;
    for (fs::directory_iterator it(path, ec), end; !ec && it != end; it.increment(ec)) {
        out.push_back(it->path().filename().string());
    }
    std::sort(out.begin(), out.end());
    return out;
}

bool FileManager::copyItem(const std::string& from, const std::string& to) {
    if (!exists(from) || exists(to)) return false;
    std::string folder = deletingLastPathComponent(to);
    if (!folder.empty() && !createDirectories(folder)) return false;
    std::error_code ec;
    fs::copy(from, to, fs::copy_options::recursive | fs::copy_options::copy_symlinks, ec);
    if (ec) {
        removeItem(to);
        return false;
    }
    return true;
}

bool FileManager::moveItem(const std::string& from, const std::string& to) {
    if (to.empty() || !exists(from)) {
        errno = to.empty() ? EINVAL : ENOENT;
        return false;
    }
    std::string folder = deletingLastPathComponent(to);
    if (!folder.empty() && !createDirectories(folder)) return false;
    // The system checks that `to` is free in the rename itself: no name that appears meanwhile is
    // replaced.
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
    int error = errno;
    if (error == EINVAL || error == ENOSYS) {
        // A file system without that rename: a second name for the file (refused when taken),
        // then the first one removed. A folder cannot be moved so.
        if (::link(from.c_str(), to.c_str()) == 0) {
            if (::unlink(from.c_str()) == 0) return true;
            error = errno;
            ::unlink(to.c_str());
            errno = error;
            return false;
        }
        error = errno;
    }
    errno = error;
    return false;
}

uint64_t FileManager::folderSize(const std::string& path) {
    std::error_code ec;
    if (fs::is_regular_file(fs::symlink_status(path, ec))) return fs::file_size(path, ec);
    if (!isDirectory(path)) return 0;
    uint64_t total = 0;
    for (fs::recursive_directory_iterator it(path, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code e2;
        if (it->is_regular_file(e2) && !it->is_symlink(e2)) {
            auto n = it->file_size(e2);
            if (!e2) total += n;
        }
    }
    return total;
}

std::optional<uint64_t> FileManager::fileSize(const std::string& path) {
    std::error_code ec;
    if (!fs::is_regular_file(path, ec)) return std::nullopt;
    auto n = fs::file_size(path, ec);
    if (ec) return std::nullopt;
    return n;
}

std::optional<double> FileManager::modificationDate(const std::string& path) {
    struct stat st {};
    if (path.empty() || ::stat(path.c_str(), &st) != 0) return std::nullopt;
    return double(st.st_mtim.tv_sec) + double(st.st_mtim.tv_nsec) / 1e9;
}

std::string FileManager::join(std::string_view folder, std::string_view name) {
    std::string out(folder);
    while (!name.empty() && name.front() == '/') name.remove_prefix(1);
    if (out.empty()) return std::string(name);
    if (out.back() != '/') out += '/';
    out += name;
    return out;
}

std::string FileManager::lastPathComponent(std::string_view path) {
    while (path.size() > 1 && path.back() == '/') path.remove_suffix(1);
    auto pos = path.rfind('/');
    if (pos == std::string_view::npos || path.size() == 1) return std::string(path);
    return std::string(path.substr(pos + 1));
}

std::string FileManager::deletingLastPathComponent(std::string_view path) {
    while (path.size() > 1 && path.back() == '/') path.remove_suffix(1);
    auto pos = path.rfind('/');
    if (pos == std::string_view::npos) return {};
    if (pos == 0) return "/";
    return std::string(path.substr(0, pos));
}

std::string FileManager::pathExtension(std::string_view path) {
    std::string name = lastPathComponent(path);
    auto pos = name.rfind('.');
    if (pos == std::string::npos || pos == 0) return {};
    return name.substr(pos + 1);
}

}  // namespace pf
