#include "app/HomePlan.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <utility>

#include "app/DemoService.h"
#include "app/demo/DemoState.h"
#include "core/QorvaneDatabase.h"
#include "platform/foundation/FileManager.h"
#include "platform/foundation/Keychain.h"
#include "platform/foundation/Sandbox.h"
#include "platform/vendor/ImageLoader.h"

namespace {

namespace fs = std::filesystem;
using pf::FileManager;

std::string withReason(const std::string& what, int error) { return what + " (" + std::strerror(error) + ")"; }

// A path as named, its "." and ".." taken away and without a closing "/".
std::string plainPath(const std::string& path) {
    std::string plain = fs::path(path).lexically_normal().string();
    while (plain.size() > 1 && plain.back() == '/') plain.pop_back();
    return plain;
}

// Whether `path` lies inside `folder`, or is it, by their names.
bool liesIn(const std::string& path, const std::string& folder) {
    const std::string p = plainPath(path), f = plainPath(folder);
    return p == f || (p.size() > f.size() && p.compare(0, f.size(), f) == 0 && (f.back() == '/' || p[f.size()] == '/'));
}

// Where the path truly lies: the links of the longest part of it that the system can resolve
// followed, the rest (what is not there yet) as named.
std::string reachedPath(const std::string& path) {
    std::error_code error;
    fs::path at = fs::absolute(path, error), rest;
    if (error) return plainPath(path);
    for (;;) {
        if (char* real = ::realpath(at.c_str(), nullptr)) {
            const fs::path reached = fs::path(real) / rest;
            std::free(real);
            return plainPath(reached.string());
        }
        if (!at.has_relative_path()) return plainPath(path);
        rest = at.filename() / rest;
        at = at.parent_path();
    }
}

// Whether a name in the home is one the program keeps there, judged exactly: its sandbox, the
// keychain, the settings, the demo service's state (the copies of a damaged one set aside too) and
// its channel, the lock file; the temporary file of a write of one of them.
bool ownInHome(std::string_view name) {
    name = FileManager::writtenName(name);
    if (demo::State::isSetAside(std::string(name), DemoService::kStateFileName)) return true;
    for (const char* own : {"sandbox", "keychain", "settings.json", DemoService::kStateFileName,
                            DemoService::kChannelFileName, pf::FolderLock::kLockFileName}) {
        if (name == own) return true;
    }
    return false;
}

const char* const kRemedyHome = "start the program with --home naming a folder of your own";
const char* const kRemedyKeychain = "start the program with QV_KEYCHAIN naming a folder of your own";

// The line of a folder of the user's whose mode keeps its user out (`userLacks`: reading, writing
// or entering it) or lets other users write in it, with the command that puts it right.
std::string modeRefusal(const std::string& path, const struct stat& st, bool userLacks, bool othersWrite) {
    const std::string what = userLacks && othersWrite ? " is a folder its user cannot read, write and enter, and other users can write in"
                             : userLacks             ? " is a folder its user cannot read, write and enter"
                                                     : " is a folder other users can write in";
    return path + what + " (mode " + FileManager::modeText(st.st_mode) +
           "); the program keeps its state only in folders of its user that no other user can write: chmod " +
           (userLacks && othersWrite ? "u+rwx,go-w " : userLacks ? "u+rwx " : "go-w ") + path;
}

// Why what stands at `path` (something does) cannot be a folder the program keeps state in, before
// its mode and what it holds are looked at ("" when it is a folder of the user's, then in `st`).
std::string kindRefusal(const std::string& path, const std::string& remedy, struct stat& st) {
    if (::stat(path.c_str(), &st) != 0) {
        const int error = errno;
        if (error == ENOENT) {
            return path + " is a link to nothing; remove the link (rm " + path + ") and the program makes the folder";
        }
        return withReason(path + " cannot be read", error) + "; " + remedy;
    }
    if (!S_ISDIR(st.st_mode)) return path + " is not a folder; move it away, or " + remedy;
    if (st.st_uid != ::geteuid()) return path + " belongs to another user; " + remedy;
    return "";
}

}  // namespace

// A place the program keeps state in, as it is judged.
struct HomePlan::Place {
    enum class Kind {
        Home,          // the home
        Keychain,      // the keychain
        Sandbox,       // the application home, or one of its folders
        PictureCache,  // trimmed: holds the pictures the program cached (and the temporary files of
                       // their writes)
        CopyFolder,    // the folder that truly holds the database copy
    };
    std::string path;
    Kind kind;
    bool given = false;  // told to the program (the home, the $QV_KEYCHAIN folder): made 0700 when empty
};

HomePlan::HomePlan(Given given) : given_(std::move(given)) {
    sandbox_ = FileManager::join(given_.home, "sandbox");
    keychain_ = given_.keychain.empty() ? FileManager::join(given_.home, "keychain") : given_.keychain;
}

std::string HomePlan::demoStateFile() const { return FileManager::join(given_.home, DemoService::kStateFileName); }

bool HomePlan::refuse(std::string line) {
    refusal_ = std::move(line);
    return false;
}

bool HomePlan::hold() {
    const std::string& home = given_.home;
    struct stat st {};
    if (::lstat(home.c_str(), &st) != 0) return true;  // made, then held, when the plan is carried out
    if (std::string refusal = kindRefusal(home, kRemedyHome, st); !refusal.empty()) return refuse(refusal);
    // A home of the user's that its user cannot read is put right by its mode.
    if (::faccessat(AT_FDCWD, home.c_str(), R_OK, AT_EACCESS) != 0 && errno == EACCES) {
        return refuse(modeRefusal(home, st, true, (st.st_mode & (S_IWGRP | S_IWOTH)) != 0));
    }
    // Where the folder itself cannot be locked, the lock file that stands for it is made when the
    // plan is carried out, not before: a start refused before then has changed nothing.
    lock_ = pf::FolderLock(home, false);
    if (lock_.held()) return true;
    if (lock_.outcome() == pf::FolderLock::Outcome::WantsLockFile) {
        lockLater_ = true;
        return true;
    }
    notHeld_ = true;
    heldElsewhere_ = lock_.outcome() == pf::FolderLock::Outcome::HeldElsewhere;
    return refuse(lock_.problem());
}

bool HomePlan::judge(bool demoService) {
    using Kind = Place::Kind;
    decisions_.clear();
    std::vector<Place> places = {{given_.home, Kind::Home, true},
                                 {keychain_, Kind::Keychain, !given_.keychain.empty()},
                                 {sandbox_, Kind::Sandbox}};
    for (const std::string& folder : pf::Sandbox::folderPathsOf(sandbox_)) places.push_back({folder, Kind::Sandbox});
    const std::string pictures = FileManager::join(FileManager::join(sandbox_, "Library/Caches"), pf::ImageLoader::kCacheFolderName);
    places.push_back({pictures, Kind::PictureCache});
    // The folder that truly holds the database copy, where a link at its name leads out of Documents.
    const std::string copy = QorvaneDatabase::pathIn(sandbox_);
    const std::string documents = FileManager::deletingLastPathComponent(copy);
    if (const std::string folder = QorvaneDatabase::trueFolder(copy); !folder.empty() && folder != reachedPath(documents)) {
        places.push_back({folder, Kind::CopyFolder});
    }
    if (!judgePlaces(places)) return false;

    // The files the program reads its state from.
    if (demoService) {
        if (std::string refusal = FileManager::stateFileRefusal(demoStateFile(), true, "the demo service's state");
            !refusal.empty()) {
            return refuse(refusal);
        }
    }
    if (std::string refusal = QorvaneDatabase::startRefusal(copy); !refusal.empty()) return refuse(refusal);

    // Where each lies, after every link: the keychain outlives a wipe of the sandbox, so it lies in
    // none of the folders the application empties or trims and none of them in it; each of those
    // is emptied or trimmed on its own, so none lies in another that its name does not put it in,
    // nor does the database copy (its true folder), which its name puts in Documents.
    struct Where {
        std::string named, asNamed, reached;
        bool emptied = true;  // the copy's folder is not: what lies in it is kept
    };
    std::vector<Where> wheres;
    for (const Place& place : places) {
        if (place.kind == Kind::Home || place.kind == Kind::Keychain) continue;
        if (place.kind == Kind::CopyFolder) {
            wheres.push_back({copy, documents, place.path, false});
        } else {
            wheres.push_back({place.path, place.path, reachedPath(place.path)});
        }
    }
    const std::string keychain = reachedPath(keychain_);
    const std::string outside = "; the keychain outlives a wipe of the sandbox, so the program keeps it only outside the sandbox";
    for (const Where& w : wheres) {
        if (!w.emptied) continue;
        if (liesIn(keychain, w.reached)) {
            return refuse(keychain_ + " is inside " + (w.named == sandbox_ ? "the sandbox " + w.named : w.named) + outside);
        }
        if (liesIn(w.reached, keychain)) return refuse(w.named + " is inside the keychain " + keychain_ + outside);
    }
    for (const Where& inner : wheres) {
        for (const Where& outer : wheres) {
            if (&inner == &outer || !outer.emptied || liesIn(inner.asNamed, outer.asNamed) || !liesIn(inner.reached, outer.reached))
                continue;
            return refuse(inner.named + " is inside " + outer.named +
                          "; each folder of the sandbox is emptied or trimmed on its own, so the program keeps them apart");
        }
    }
    return true;
}

// Each place judged where it truly lies, its decision kept; false at the first that cannot be used.
bool HomePlan::judgePlaces(const std::vector<Place>& places) {
    using Kind = Place::Kind;
    for (const Place& place : places) {
        const std::string& path = place.path;
        const std::string remedy = place.kind == Kind::Keychain && !given_.keychain.empty() ? kRemedyKeychain : kRemedyHome;
        // In an empty folder the start narrows first: not there, and made once it is narrowed.
        if (std::any_of(decisions_.begin(), decisions_.end(), [&](const Decision& d) {
                return d.action == Action::Narrow && plainPath(d.place) != plainPath(path) && liesIn(path, d.place);
            })) {
            decisions_.push_back({path, Action::Make});
            continue;
        }
        struct stat st {};
        if (::lstat(path.c_str(), &st) != 0) {
            const int error = errno;
            if (error != ENOENT) return refuse(withReason(path + " cannot be made", error) + "; " + remedy);
            // Nothing at the name: the nearest folder above it must let this user make it there.
            std::string above = path;
            for (;;) {
                above = FileManager::deletingLastPathComponent(above);
                if (above.empty()) above = ".";
                if (::stat(above.c_str(), &st) == 0) break;
                const int missing = errno;
                if (missing != ENOENT || above == "." || above == "/") {
                    return refuse(withReason(path + " cannot be made", missing) + "; " + remedy);
                }
                // A link to nothing on the way is a name that cannot be made a folder.
                if (::lstat(above.c_str(), &st) == 0) return refuse(withReason(path + " cannot be made", ENOENT) + "; " + remedy);
            }
            if (!S_ISDIR(st.st_mode)) return refuse(withReason(path + " cannot be made", ENOTDIR) + "; " + remedy);
            // A folder the start narrows first (0700) lets its user make anything in it.
            const bool narrowed = std::any_of(decisions_.begin(), decisions_.end(), [&](const Decision& d) {
                struct stat other {};
                return d.action == Action::Narrow && ::stat(d.place.c_str(), &other) == 0 && other.st_dev == st.st_dev &&
                       other.st_ino == st.st_ino;
            });
            if (!narrowed && ::faccessat(AT_FDCWD, above.c_str(), W_OK | X_OK, AT_EACCESS) != 0) {
                return refuse(withReason(path + " cannot be made", errno) + "; " + remedy);
            }
            decisions_.push_back({path, Action::Make});
            continue;
        }
        if (std::string refusal = kindRefusal(path, remedy, st); !refusal.empty()) return refuse(refusal);
        const bool othersWrite = (st.st_mode & (S_IWGRP | S_IWOTH)) != 0;
        bool empty = false;
        if (::faccessat(AT_FDCWD, path.c_str(), R_OK | X_OK, AT_EACCESS) == 0 || place.given) {
            // What it holds: nothing of another user's, and, where the program trims it, nothing but
            // what it keeps there.
            DIR* listed = ::opendir(path.c_str());
            if (listed) {
                empty = true;
                std::string foreign, unkept;
                while (const dirent* entry = ::readdir(listed)) {
                    const std::string_view name = entry->d_name;
                    if (name == "." || name == "..") continue;
                    empty = false;
                    struct stat held {};
                    if (foreign.empty() && ::fstatat(::dirfd(listed), entry->d_name, &held, AT_SYMLINK_NOFOLLOW) == 0 &&
                        held.st_uid != ::geteuid())
                        foreign = name;
                    if (unkept.empty() && place.kind == Kind::PictureCache && !pf::ImageLoader::isCacheName(name)) unkept = name;
                }
                ::closedir(listed);
                if (!foreign.empty()) {
                    return refuse(FileManager::join(path, foreign) +
                                  " belongs to another user, in a folder the program keeps its state in; " + remedy);
                }
                if (!unkept.empty()) {
                    return refuse(path + " holds " + unkept + ", which the program does not keep there; it trims that "
                                  "folder, so move " + unkept + " out of it");
                }
            }
        }
        if (empty && place.given) {
            if ((st.st_mode & 07777) != 0700) decisions_.push_back({path, Action::Narrow});
            else decisions_.push_back({path, Action::Use});
            continue;
        }
        const bool userLacks = ::faccessat(AT_FDCWD, path.c_str(), R_OK | W_OK | X_OK, AT_EACCESS) != 0;
        if (userLacks && errno == EROFS) {
            return refuse(withReason(path + " is not a folder its user can write in", EROFS) + "; " + remedy);
        }
        if (userLacks || othersWrite) return refuse(modeRefusal(path, st, userLacks, othersWrite));
        decisions_.push_back({path, Action::Use});
    }
    return true;
}

bool HomePlan::carryOut() {
    // The home first (held as soon as it is made), then the empty folders given narrowed, so that
    // nothing is made in a folder others could still write in; then the other missing folders.
    std::vector<const Decision*> order;
    for (const Decision& d : decisions_) {
        if (d.place == given_.home) order.insert(order.begin(), &d);
    }
    for (const Decision& d : decisions_) {
        if (d.action == Action::Narrow && d.place != given_.home) order.push_back(&d);
    }
    for (const Decision& d : decisions_) {
        if (d.action == Action::Make && d.place != given_.home) order.push_back(&d);
    }
    for (const Decision* d : order) {
        const std::string& path = d->place;
        if (path == given_.home && lockLater_ && !holdLater()) return false;
        if (d->action == Action::Make) {
            // Each missing folder, from the outermost, made for its user alone.
            std::string at;
            for (const auto& part : fs::path(path)) {
                at = at.empty() ? part.string() : (fs::path(at) / part).string();
                if (part == "/" || part.empty()) continue;
                struct stat st {};
                if (::lstat(at.c_str(), &st) == 0) continue;
                Made made{at, {}};
                const std::string holder = FileManager::deletingLastPathComponent(at);
                if (::stat(holder.empty() ? "." : holder.c_str(), &st) == 0) {
                    made.above[0] = st.st_atim, made.above[1] = st.st_mtim;
                } else {
                    made.above[0].tv_nsec = made.above[1].tv_nsec = UTIME_OMIT;
                }
                if (::mkdir(at.c_str(), 0700) != 0) {
                    // One that appeared meanwhile is not this start's to use.
                    const std::string line = withReason(path + " cannot be made", errno);
                    undo();
                    return refuse(line);
                }
                made_.push_back(std::move(made));
            }
            if (path == given_.home) {
                lock_ = pf::FolderLock(path);
                if (!lock_.held()) {
                    const std::string line = lock_.problem();
                    notHeld_ = true;
                    heldElsewhere_ = lock_.outcome() == pf::FolderLock::Outcome::HeldElsewhere;
                    undo();
                    return refuse(line);
                }
            }
        } else if (d->action == Action::Narrow) {
            struct stat st {};
            if (::stat(path.c_str(), &st) != 0 || ::chmod(path.c_str(), 0700) != 0) {
                const std::string line = withReason(path + " cannot be made private", errno);
                undo();
                return refuse(line);
            }
            narrowed_.push_back({path, unsigned(st.st_mode & 07777)});
            // Empty when it was judged: what another user put in it before it was narrowed is not
            // the program's to use.
            bool stillEmpty = true;
            if (DIR* listed = ::opendir(path.c_str())) {
                while (const dirent* entry = ::readdir(listed)) {
                    const std::string_view name = entry->d_name;
                    if (name == "." || name == ".." || (name == pf::FolderLock::kLockFileName && lock_.madeLockFile())) continue;
                    stillEmpty = false;
                }
                ::closedir(listed);
            }
            if (!stillEmpty) {
                undo();
                return refuse(path + " was given something while the program made it private; start the program again");
            }
        }
    }
    return true;
}

bool HomePlan::holdLater() {
    lockLater_ = false;
    struct stat st {};
    if (::stat(given_.home.c_str(), &st) == 0) {
        homeTimes_[0] = st.st_atim, homeTimes_[1] = st.st_mtim;
        homeTimesKept_ = true;
    }
    lock_ = pf::FolderLock(given_.home);
    if (lock_.held()) return true;
    const std::string line = lock_.problem();
    notHeld_ = true;
    heldElsewhere_ = lock_.outcome() == pf::FolderLock::Outcome::HeldElsewhere;
    undo();
    return refuse(line);
}

void HomePlan::undo() {
    // The lock file this start made goes again.
    if (lock_.madeLockFile()) FileManager::remove(FileManager::Removal::named(given_.home, pf::FolderLock::kLockFileName));
    lock_ = pf::FolderLock();
    for (auto it = narrowed_.rbegin(); it != narrowed_.rend(); ++it) ::chmod(it->folder.c_str(), it->mode);
    narrowed_.clear();
    // Each folder made, while it is empty, the newest first; the folder that held it gets back the
    // times it had.
    for (auto it = made_.rbegin(); it != made_.rend(); ++it) {
        if (::rmdir(it->folder.c_str()) != 0) continue;
        const std::string holder = FileManager::deletingLastPathComponent(it->folder);
        ::utimensat(AT_FDCWD, holder.empty() ? "." : holder.c_str(), it->above, 0);
    }
    made_.clear();
    // Last, the home gets back the times it had before its lock file was made (and removed).
    struct stat now {};
    if (homeTimesKept_ && ::stat(given_.home.c_str(), &now) == 0 &&
        (now.st_mtim.tv_sec != homeTimes_[1].tv_sec || now.st_mtim.tv_nsec != homeTimes_[1].tv_nsec)) {
        ::utimensat(AT_FDCWD, given_.home.c_str(), homeTimes_, 0);
    }
    homeTimesKept_ = false;
}

void HomePlan::sweep() const {
    // Only where each holds nothing but what the program keeps there, and, the keychain in the
    // home, reached from it without a link.
    FileManager::Removal home;
    home.from = given_.home;
    home.keeps = ownInHome;
    home.picks = FileManager::staleTemporaries;
    FileManager::remove(home);
    FileManager::Removal keychain = home;
    if (given_.keychain.empty()) {
        keychain.below = "keychain";
    } else {
        keychain.from = given_.keychain;
    }
    keychain.keeps = pf::Keychain::isOwnName;
    FileManager::remove(keychain);
}
