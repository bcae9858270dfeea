// Program entry: starts the application, with the embedded demo service when no service base is
// configured, and hands the screen to the shell (interactive, or a script).
//   qorvane [--home DIR] [--service URL] [--points-service URL] [--open-service URL]
//           [--device WxH] [--script FILE] [--shot FILE.png] [--help]
//
// The home folder holds everything the program writes: the application's home ("sandbox/":
// Documents, Library, tmp), beside it the keychain stand-in ("keychain/", which outlives a wipe
// of the application's home as on a phone) and the deployment settings ("settings.json"). The
// program holds its home folder for its life: a home it cannot hold (another program holds it, or
// it cannot be opened or locked) stops it before it changes anything there, saying which. Once the
// home is held every folder it keeps state in (the home, the keychain or $QV_KEYCHAIN's, the
// sandbox and its five) is made 0700 when it is open to others, through a link too, each through
// a descriptor of the folder it checked; when that cannot be done (another user's, or the system
// refuses) the program stops and says why. Only what is the program's is narrowed: a home that
// holds anything but the program's own state is used as it is where others can only read it (its
// sandbox and keychain 0700 within it) and refused where others can write in it; a keychain folder
// that holds anything but items is refused where others can reach it. A start that is refused
// changes nothing: what can stop the program (an empty --home, the settings file, a descriptor
// limit too low for the demo service, a folder it keeps state in that cannot be its user's, a
// keychain in or holding a folder the application empties, a folder of the sandbox or the database
// copy in another that its name does not put it in, a folder at the copy's names, judged where each
// truly lies) is
// checked before anything is made, narrowed or removed; a folder its user can reach only once the
// folder holding it is narrowed is checked right after; and whatever step refuses the start then
// (a check, or the system not narrowing or making a folder, with the system's reason), every mode
// changed is put back and every folder made is removed again. Each such folder is a folder of the
// user's that the user can read, write and enter (one it narrows counts so), or nothing at all, not
// even a link, where the user can make it; anything else is refused with the system's reason.
// Without --home, $QV_HOME or $HOME, the user's folder is the one the password database gives.
// Interactively the application runs on the real clock, also while the shell waits for a line;
// a script runs on the application's own clock from now: its commands follow each other at once
// and `wait` moves the clock by exactly what it says, replies still arriving from the network.
#include <dirent.h>
#include <fcntl.h>
#include <malloc.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/AppDelegate.h"
#include "app/DemoAddressBook.h"
#include "app/DemoPhotos.h"
#include "app/DemoService.h"
#include "app/DemoShell.h"
#include "app/FeatureHooks.h"
#include "core/AppSettings.h"
#include "core/BuildPaths.h"
#include "core/QorvaneDatabase.h"
#include "home/updateVersionView.h"
#include "platform/automation/ScreenDriver.h"
#include "platform/controllers/Application.h"
#include "platform/controllers/Device.h"
#include "platform/foundation/FileManager.h"
#include "platform/foundation/FolderLock.h"
#include "platform/foundation/PrivateFolders.h"
#include "platform/foundation/Keychain.h"
#include "platform/foundation/Sandbox.h"
#include "platform/net/URLParts.h"

namespace {

namespace fs = std::filesystem;

const char* kUsage =
    "usage: qorvane [--home DIR] [--service URL] [--points-service URL] [--open-service URL]\n"
    "               [--device WxH] [--script FILE] [--shot FILE.png] [--help]\n"
    "  --home            the folder of everything the program keeps (default $QV_HOME, else\n"
    "                    ~/.local/share/qorvane): sandbox/, keychain/ and settings.json\n"
    "  --service         the main service base (ends in rest/); without it and without a\n"
    "                    configured one, the embedded demo service answers\n"
    "  --points-service  the points service base\n"
    "  --open-service    the open-platform base\n"
    "  --device          the screen in points: 320x480, 320x568, 375x667 (the default) or 414x736\n"
    "  --script          run the shell commands of FILE; stop at the first that cannot be done\n"
    "  --shot            after the script (or the interactive shell), draw the screen to FILE.png\n";

std::optional<pf::DeviceProfile> deviceNamed(const std::string& name) {
    if (name == "320x480") return pf::DeviceProfile::Screen320x480;
    if (name == "320x568") return pf::DeviceProfile::Screen320x568;
    if (name == "375x667") return pf::DeviceProfile::Screen375x667;
    if (name == "414x736") return pf::DeviceProfile::Screen414x736;
    return std::nullopt;
}

std::string environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? std::string(value) : std::string();
}

// The user's own folder: $HOME, else the one the password database gives the user the program runs
// as; "" when neither names one.
std::string userHome() {
    if (std::string home = environment("HOME"); !home.empty()) return home;
    long size = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buffer(size_t(size > 0 ? size : 16384));
    struct passwd entry {};
    struct passwd* found = nullptr;
    while (::getpwuid_r(::geteuid(), &entry, buffer.data(), buffer.size(), &found) == ERANGE && buffer.size() < (1u << 20)) {
        buffer.resize(buffer.size() * 2);
    }
    return found && found->pw_dir ? std::string(found->pw_dir) : std::string();
}

// $QV_HOME, else ~/.local/share/qorvane; "" when there is no ~.
std::string defaultHome() {
    if (auto home = environment("QV_HOME"); !home.empty()) return home;
    std::string user = userHome();
    return user.empty() ? user : user + "/.local/share/qorvane";
}

// What the demo member did, beside the sandbox: it outlives a wipe of the application's home, as
// a service keeps its members' accounts.
constexpr const char* kDemoStateFile = "demo-service.json";

double realNow() {
    using namespace std::chrono;
    return duration<double>(system_clock::now().time_since_epoch()).count();
}

// What the command line asks for.
struct Options {
    std::string home, service, pointsService, openService, script, shot;
    pf::DeviceProfile device = pf::DeviceProfile::Screen375x667;
};

// Says why the home folder is not the program's: another program holds it, or (with the system's
// reason) it cannot be named, made, opened or locked.
void sayHomeNotHeld(const std::string& problem, bool heldElsewhere) {
    std::fprintf(stderr, "qorvane: %s: %s\n", problem.c_str(),
                 heldElsewhere ? "one program at a time keeps a home folder; quit the other one, or start this one "
                                 "with another --home DIR"
                               : "the program keeps its files only in a home folder it can open and lock; start it "
                                 "with another --home DIR");
}

// The options of the command line, or the status to end with (the usage printed: on stdout for
// --help, on stderr for anything it does not know; an empty --home said, with 1).
std::optional<Options> readOptions(int argc, char** argv, int& status) {
    Options o;
    bool homeGiven = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool hasValue = i + 1 < argc;
        std::string* value = nullptr;
        if (arg == "--help" || arg == "-h") {
            std::fputs(kUsage, stdout);
            status = 0;
            return std::nullopt;
        }
        if (arg == "--home") value = &o.home;
        else if (arg == "--service") value = &o.service;
        else if (arg == "--points-service") value = &o.pointsService;
        else if (arg == "--open-service") value = &o.openService;
        else if (arg == "--script") value = &o.script;
        else if (arg == "--shot") value = &o.shot;
        if (value && hasValue) {
            *value = argv[++i];
            homeGiven = homeGiven || value == &o.home;
        } else if (arg == "--device" && hasValue) {
            auto profile = deviceNamed(argv[++i]);
            if (!profile) {
                std::fprintf(stderr, "qorvane: no device of %s points\n%s", argv[i], kUsage);
                status = 2;
                return std::nullopt;
            }
            o.device = *profile;
        } else {
            std::fputs(kUsage, stderr);
            status = 2;
            return std::nullopt;
        }
    }
    if (homeGiven && o.home.empty()) {
        sayHomeNotHeld("an empty --home names no folder", false);
        status = 1;
        return std::nullopt;
    }
    if (o.home.empty()) o.home = defaultHome();
    if (o.home.empty()) {
        sayHomeNotHeld("no home folder is known (HOME is not set, and the password database names no folder for this user)",
                       false);
        status = 1;
        return std::nullopt;
    }
    return o;
}

// The home folder held by this program for its life; false (and the reason said) when it cannot
// be. A home not there yet is made (empty, 0700) to be held, kept in `changes`; one that cannot be
// held, by another program or for any other reason, stops this one (`changes` then put back).
bool holdHome(const std::string& home, pf::FolderLock& lock, pf::PrivateFolders& changes) {
    if (!pf::FileManager::exists(home)) {
        if (std::string problem = changes.make(home); !problem.empty()) {
            sayHomeNotHeld(problem, false);
            return false;
        }
    }
    lock = pf::FolderLock(home);
    if (lock.held()) return true;
    sayHomeNotHeld(lock.problem(), lock.outcome() == pf::FolderLock::Outcome::HeldElsewhere);
    return false;
}

// The folders the program keeps its state in, named (nothing is made): the home, its application
// home (the sandbox) with the sandbox's own folders, and the keychain ("keychain/" in the home unless
// $QV_KEYCHAIN names one). Each is narrowed to its user alone at start; the home, the sandbox and
// the keychain are made when missing, the sandbox's own folders when first used.
struct HomeFolders {
    std::vector<std::string> all;  // each after the folders of `all` that hold it
    std::string home, sandbox, keychain;
    bool keychainNamed = false;  // by $QV_KEYCHAIN
    // The sandbox and the folders in it that the application empties or trims: the keychain lies in
    // none of them, and none in the keychain.
    std::vector<std::string> emptied;
    // The folder truly holding the database copy where a link at its name leads out of Documents.
    std::string copyFolder;
};

// The folder of the pictures the application keeps (and trims), in the sandbox.
constexpr const char* kPictureCacheFolder = "Library/Caches/ImageCache";

HomeFolders nameHomeFolders(const std::string& home) {
    pf::Sandbox::setHome(pf::FileManager::join(home, "sandbox"));
    HomeFolders folders;
    folders.keychainNamed = !environment("QV_KEYCHAIN").empty();
    if (!folders.keychainNamed) pf::Keychain::setDirectory(pf::FileManager::join(home, "keychain"));
    folders.home = home;
    folders.sandbox = pf::Sandbox::homePath();
    folders.keychain = pf::Keychain::directory();
    folders.all = {home, folders.sandbox, folders.keychain};
    folders.emptied = {folders.sandbox};
    for (const std::string& folder : pf::Sandbox::folderPaths()) {
        folders.all.push_back(folder);
        folders.emptied.push_back(folder);
    }
    folders.emptied.push_back(pf::FileManager::join(folders.sandbox, kPictureCacheFolder));
    // The folder that truly holds the database copy, when a link at its name leads out of Documents.
    if (std::string folder = QorvaneDatabase::copyFolderOutsideDocuments(); !folder.empty()) {
        folders.all.push_back(folder);
        folders.copyFolder = folder;
    }
    return folders;
}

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

// The path as the system reaches it: the links of the longest part of it that the system can
// resolve followed, the rest as named.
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

// Whether `folder` lies in one of `folders` that its user cannot enter until it is narrowed (one of
// the user's that is open to others, as every folder of `folders` that passed its check and is not
// enterable now is): what stands there can be looked at only then.
bool hiddenUntilNarrowed(const std::string& folder, const std::vector<std::string>& folders) {
    for (const std::string& above : folders) {
        if (plainPath(above) != plainPath(folder) && liesIn(folder, above) &&
            ::faccessat(AT_FDCWD, above.c_str(), X_OK, AT_EACCESS) != 0 && errno == EACCES)
            return true;
    }
    return false;
}

// The line that says why a folder of the home cannot be the program's.
std::string notPrivate(const std::string& problem) {
    return problem + "; the program keeps its files only in folders of its user alone";
}

// How the program may use a folder it is given (the home, the keychain) that is open to others.
enum class Holding {
    Own,     // it holds nothing but the program's own state (or is closed to others, or not there): narrowed
    AsIs,    // a home that holds what is not the program's, which others may only read: used, not narrowed
    Shared,  // it holds what is not the program's and others may change it (or, the keychain, reach it)
};

// Whether a name in the home is one the program keeps there (a temporary file of a write of its own
// too): its sandbox, the keychain, the settings, the demo service's state and its channel (the
// socket the program's requests take), the lock file.
bool ownInHome(std::string_view name) {
    if (pf::FileManager::isTemporaryName(name)) name = name.substr(0, name.rfind(".tmp-"));
    for (const char* own : {"sandbox", "keychain", "settings.json", kDemoStateFile, "demo-service.sock",
                            pf::FolderLock::kLockFileName}) {
        if (name == own) return true;
    }
    return false;
}

// A folder of the sandbox is the application's own, whatever it holds, but one that others can
// write in and that holds another user's (one a link leads to, as a shared temporary folder) is not,
// nor one whose mode makes it a folder every user writes in and keeps their own files in (open to
// all with the sticky bit, as /tmp), whoever's files it holds now.
Holding holding(const std::string& folder, const HomeFolders& folders) {
    const bool home = folder == folders.home, keychain = folder == folders.keychain;
    struct stat st {};
    if (::stat(folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode) || (st.st_mode & 077) == 0 ||
        (!home && !keychain && (st.st_mode & 022) == 0)) {
        return Holding::Own;
    }
    bool othersThings = true;  // what cannot be listed is not known to be the program's
    if (!home && !keychain && (st.st_mode & S_ISVTX) && (st.st_mode & S_IWOTH)) {
        // shared by its mode
    } else if (DIR* listed = ::opendir(folder.c_str())) {
        othersThings = false;
        while (const dirent* entry = ::readdir(listed)) {
            const std::string_view name = entry->d_name;
            if (name == "." || name == "..") continue;
            struct stat held {};
            if (!home && !keychain) {
                othersThings = othersThings || (::fstatat(::dirfd(listed), entry->d_name, &held, AT_SYMLINK_NOFOLLOW) == 0 &&
                                                held.st_uid != ::geteuid());
            } else if (!(home ? ownInHome(name) : pf::Keychain::isOwnName(name))) {
                othersThings = true;
            }
        }
        ::closedir(listed);
    } else if (!home && !keychain) {
        othersThings = false;  // the application's own until it shows another user's
    }
    if (!othersThings) return Holding::Own;
    if (home && !keychain && (st.st_mode & 022) == 0) return Holding::AsIs;
    return Holding::Shared;
}

// The folders of `folders` the program narrows once every check has passed: each but a home used as is.
std::vector<std::string> narrowable(const HomeFolders& folders) {
    std::vector<std::string> out;
    for (const std::string& folder : folders.all) {
        if (holding(folder, folders) == Holding::Own) out.push_back(folder);
    }
    return out;
}

// Why a folder the program keeps state in cannot be its user's alone, as the line says it ("" when
// it can be): looked at as it will be once every folder of `toNarrow` (narrowable) is narrowed. A
// folder it is given that holds what is not the program's is not the program's to narrow.
std::string folderRefusal(const std::string& folder, const HomeFolders& folders,
                          const std::vector<std::string>& toNarrow) {
    if (holding(folder, folders) == Holding::Shared) {
        const bool keychain = folder == folders.keychain;
        return folder + " holds what is not the program's and other users can " + (keychain ? "reach" : "write in") +
               " it; start the program with " +
               (keychain && folders.keychainNamed ? "QV_KEYCHAIN" : "--home") + " naming a folder of your own";
    }
    if (std::string problem = pf::FileManager::privateFolderRefusal(folder, toNarrow); !problem.empty()) {
        return notPrivate(problem);
    }
    return "";
}

// Why the keychain cannot be where it is ("" when it can be): it outlives a wipe of the sandbox, so
// it lies in none of the folders the application empties (the sandbox, its folders, the picture
// cache) and none of them lies in it, each judged where it truly is, after every link.
std::string keychainRefusal(const HomeFolders& folders) {
    const std::string tail = "; the keychain outlives a wipe of the sandbox, so the program keeps it only outside the sandbox";
    const std::string keychain = reachedPath(folders.keychain);
    for (const std::string& folder : folders.emptied) {
        const std::string reached = reachedPath(folder);
        if (liesIn(keychain, reached)) {
            return folders.keychain + " is inside " + (folder == folders.sandbox ? "the sandbox " + folder : folder) + tail;
        }
        if (liesIn(reached, keychain)) return folder + " is inside the keychain " + folders.keychain + tail;
    }
    return "";
}

// Why the folders of the sandbox cannot be where they are ("" when they can be): each keeps its own
// files and is emptied or trimmed on its own (the temporary folder swept, the picture cache trimmed),
// so none lies in another that its name does not put it in, each judged where it truly is, after
// every link; nor does the database copy (its true folder), which its name puts in the documents.
std::string sandboxPlacesRefusal(const HomeFolders& folders) {
    struct Place {
        std::string named, asNamed, reached;  // as said; where its name puts it; where it truly is
        bool emptied = true;                  // the copy's folder is not: what lies in it is kept
    };
    std::vector<Place> places;
    for (const std::string& folder : folders.emptied) places.push_back({folder, folder, reachedPath(folder)});
    if (!folders.copyFolder.empty()) {
        places.push_back({QorvaneDatabase::databasePath(), pf::FileManager::join(folders.sandbox, "Documents"),
                          reachedPath(folders.copyFolder), false});
    }
    for (const Place& inner : places) {
        for (const Place& outer : places) {
            if (&inner == &outer || !outer.emptied || liesIn(inner.asNamed, outer.asNamed) ||
                !liesIn(inner.reached, outer.reached))
                continue;
            return inner.named + " is inside " + outer.named +
                   "; each folder of the sandbox is emptied or trimmed on its own, so the program keeps them apart";
        }
    }
    return "";
}

// Why the keychain or a folder of the sandbox cannot be where it truly is ("" when each can be).
std::string placesRefusal(const HomeFolders& folders) {
    std::string refusal = keychainRefusal(folders);
    return refusal.empty() ? sandboxPlacesRefusal(folders) : refusal;
}

// Whether every folder the program keeps its state in can be its user's alone; false (and the first
// reason said) when one cannot. Each must be a folder of the user's that the user can read, write
// and enter (or one the program will narrow), or nothing at all where the user can make it. A folder
// inside one the user can enter only once it is narrowed is looked at then (prepareHome). Nothing is
// made, narrowed or removed: a home that is not there (`there`) stays missing.
bool homeFoldersUsable(const HomeFolders& folders, bool there) {
    const std::vector<std::string> toNarrow = narrowable(folders);
    for (size_t i = 0; i < folders.all.size(); ++i) {
        const std::string& folder = folders.all[i];
        if (hiddenUntilNarrowed(folder, folders.all)) continue;
        const std::string refusal = folderRefusal(folder, folders, toNarrow);
        if (refusal.empty()) continue;
        if (!there && i == 0) {
            // The home that would be made to be held.
            sayHomeNotHeld(pf::FileManager::privateFolderRefusal(folder, folders.all), false);
        } else {
            std::fprintf(stderr, "qorvane: %s\n", refusal.c_str());
        }
        return false;
    }
    if (std::string refusal = placesRefusal(folders); !refusal.empty()) {
        std::fprintf(stderr, "qorvane: %s\n", refusal.c_str());
        return false;
    }
    return true;
}

// The folders narrowed to their user alone, each after those that hold it, once every folder has
// been checked: each checked again first (what the user could not enter before the folder holding
// it was narrowed is looked at now), then its mode made 0700 when it is open to others and the
// program's to narrow. Then the sandbox and the keychain are made when missing, and stale temporary
// files go. Every change is kept in `changes`. False (and the reason said) when one cannot be the
// user's alone, or the system will not narrow or make it: the caller puts `changes` back.
bool prepareHome(const HomeFolders& folders, pf::PrivateFolders& changes) {
    std::vector<std::string> inOrder = folders.all;
    std::sort(inOrder.begin(), inOrder.end(), [](const std::string& a, const std::string& b) {
        return plainPath(a) < plainPath(b);  // a folder's name before the names of what it holds
    });
    const auto said = [](const std::string& line) {
        std::fprintf(stderr, "qorvane: %s\n", line.c_str());
        return false;
    };
    const bool homeAsIs = holding(folders.home, folders) == Holding::AsIs;
    const std::vector<std::string> toNarrow = narrowable(folders);
    for (const std::string& folder : inOrder) {
        if (std::string refusal = folderRefusal(folder, folders, toNarrow); !refusal.empty()) return said(refusal);
        struct stat st {};
        if (::stat(folder.c_str(), &st) != 0 || (st.st_mode & 077) == 0) continue;  // not there yet, or closed to others
        if (holding(folder, folders) != Holding::Own) continue;
        if (std::string problem = changes.make(folder); !problem.empty()) return said(problem);
    }
    // What was hidden in a folder its user could not enter is judged where it lies now.
    if (std::string refusal = placesRefusal(folders); !refusal.empty()) return said(refusal);
    for (const std::string& folder : {folders.sandbox, folders.keychain}) {
        if (std::string problem = changes.make(folder); !problem.empty()) return said(problem);
    }
    // Temporary files of writes that never ended (the demo state's, a keychain item's) go; the
    // application sweeps its own home, the sandbox, when it starts. A home used as is may hold
    // another program's.
    if (!homeAsIs) pf::FileManager::removeStaleTemporaries(folders.home);
    pf::FileManager::removeStaleTemporaries(pf::Keychain::directory());
    return true;
}

// The settings file of the home, read (nothing in the home is changed); false (and said) when it
// cannot be used.
bool readSettings(const Options& o) {
    auto& settings = AppSettings::shared();
    settings.setSettingsFile(pf::FileManager::join(o.home, "settings.json"));
    settings.load();
    if (std::string problem = settings.problem(); !problem.empty()) {
        std::fprintf(stderr, "qorvane: %s; correct or remove it, the program does not start without it\n",
                     problem.c_str());
        return false;
    }
    return true;
}

// Whether the embedded demo service is to answer: no main base from --service, the settings file
// or the environment.
bool demoAnswers(const Options& o) { return o.service.empty() && AppSettings::shared().mainBase().empty(); }

// The service bases: --service, else the settings (read), else the embedded demo service, which
// `demo` then holds. False (and the reason said) when the program cannot go on.
bool setUpService(const Options& o, std::unique_ptr<DemoService>& demo) {
    auto& settings = AppSettings::shared();
    if (!o.service.empty()) settings.setMainBase(o.service);
    if (settings.mainBase().empty()) {
        demo = std::make_unique<DemoService>();
        demo->keepStateIn(pf::FileManager::join(o.home, kDemoStateFile));
        if (demo->start().empty()) {
            std::fprintf(stderr, "qorvane: the demo service could not start\n");
            return false;
        }
        demo->applyTo(settings);
        DemoService::applyPlaceSearch();
        DemoService::applyPaymentApps();
    }
    if (!o.pointsService.empty()) settings.setPointsBase(o.pointsService);
    if (!o.openService.empty()) settings.setOpenBase(o.openService);
    if (!demo && settings.clientCredential().empty()) {
        std::fprintf(stderr,
                     "qorvane: no client credential is configured (clientCredential in %s or "
                     "QV_CLIENT_CREDENTIAL): requests go out without ai.cp\n",
                     settings.settingsFile().c_str());
    }
    return true;
}

// The shell on the launched application: the script's commands, or the terminal's.
int runShell(DemoShell& shell, const std::string& script) {
    if (script.empty()) {
        std::printf("qorvane: type help for the commands, quit to leave\n");
        std::fflush(stdout);
        return shell.runInteractive(STDIN_FILENO);
    }
    std::ifstream in(script);
    if (!in) {
        std::fprintf(stderr, "qorvane: cannot read %s\n", script.c_str());
        return 2;
    }
    return shell.runScript(in);
}

}  // namespace

int main(int argc, char** argv) {
    // Blocks of a megabyte or more (a picture's pixels and bytes, a long reply) are mapped apart
    // and go back to the system when freed. Without a fixed threshold the allocator raises it to
    // the largest such block freed, after which pictures come and go inside its heap, and a list
    // of large pictures scrolled leaves the heap holding far more, free, than the picture budgets.
    mallopt(M_MMAP_THRESHOLD, 1 << 20);
    int status = 0;
    const auto options = readOptions(argc, argv, status);
    if (!options) return status;

    // The home folder, held from the start to the end of the program (the system lets it go
    // however the process ends).
    pf::FolderLock home;
    pf::ScreenDriver::Options screen;
    screen.device = options->device;
    screen.virtualClock = !options->script.empty();  // a script runs on the application's own clock
    screen.virtualStart = realNow();
    screen.temporarySandbox = false;
    screen.makeWindow = false;  // the application makes its own
    pf::ScreenDriver driver(screen);
    // A home that is there is held before anything in it is read. What else can stop the program is
    // checked before anything in the home is changed, and before a home not there yet is made: a
    // refused start leaves it as it was, or missing.
    // What the start makes and narrows, put back when a later step refuses it.
    pf::PrivateFolders changes;
    const auto refuse = [&] {
        if (changes.made(options->home)) {
            // Made here: the lock file, where the system needs one, is this start's too.
            home = pf::FolderLock();
            ::unlink(pf::FileManager::join(options->home, pf::FolderLock::kLockFileName).c_str());
        }
        changes.undo();
        return 1;
    };
    const bool there = pf::FileManager::exists(options->home);
    if (there && !holdHome(options->home, home, changes)) return 1;
    if (!readSettings(*options)) return 1;
    if (std::string problem = demoAnswers(*options) ? DemoService::descriptorLimitProblem() : ""; !problem.empty()) {
        std::fprintf(stderr, "qorvane: %s\n", problem.c_str());
        return 1;
    }
    const HomeFolders folders = nameHomeFolders(options->home);
    // A folder at the database copy's name or a companion's is never removed: the start stops on it.
    if (std::string problem = QorvaneDatabase::startRefusal(); !problem.empty()) {
        std::fprintf(stderr, "qorvane: %s\n", problem.c_str());
        return 1;
    }
    if (!homeFoldersUsable(folders, there)) return 1;
    if (!there && !holdHome(options->home, home, changes)) return refuse();
    if (!prepareHome(folders, changes)) return refuse();
    pf::Sandbox::setBundlePath(BuildPaths::resourcesDir());
    DemoAddressBook::fill();  // the phone's own address book
    DemoPhotos::fill();       // and its saved photos
    std::unique_ptr<DemoService> demo;
    if (!setUpService(*options, demo)) return refuse();

    // The shell's request log starts before the application sends anything.
    DemoShell shell(driver, std::cout);
    if (demo) shell.setServiceName("the demo service");
    auto& app = pf::Application::shared();
    // A refused forced update ends the program (user defaults are already on disk).
    updateVersionView::setProcessEndHandler([] {
        pf::Application::shared().terminate();
        std::exit(0);
    });
    FeatureHooks::install();
    app.setDelegate(AppDelegate::create());
    shell.launch(/*interactive=*/options->script.empty());

    std::printf("qorvane: home %s, service %s\n", options->home.c_str(),
                demo ? "embedded demo" : pf::printableAddress(AppSettings::shared().mainBase()).c_str());
    int result = runShell(shell, options->script);
    if (!options->shot.empty() && !shell.shot(options->shot) && result == 0) result = 1;
    app.terminate();
    return result;
}
