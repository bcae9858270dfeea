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
// home is held these folders are made 0700 when they are open to others; when that cannot be done
// (another user's, or the system refuses) the program stops and says why. A start that is refused
// changes nothing in the home: what can stop the program (an empty --home, the settings file, a
// descriptor limit too low for the demo service, a folder it keeps state in that cannot be its
// user's) is checked before anything there is made, narrowed or removed. Each such folder (the
// home, the keychain or $QV_KEYCHAIN's, the sandbox and its five) is a folder of the user's that
// the user can read, write and enter (one it narrows counts so), or nothing at all, not even a
// link, where the user can make it; anything else is refused with the system's reason.
// Interactively the application runs on the real clock, also while the shell waits for a line;
// a script runs on the application's own clock from now: its commands follow each other at once
// and `wait` moves the clock by exactly what it says, replies still arriving from the network.
#include <malloc.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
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
#include "home/updateVersionView.h"
#include "platform/automation/ScreenDriver.h"
#include "platform/controllers/Application.h"
#include "platform/controllers/Device.h"
#include "platform/foundation/FileManager.h"
#include "platform/foundation/FolderLock.h"
#include "platform/foundation/Keychain.h"
#include "platform/foundation/Sandbox.h"
#include "platform/net/URLParts.h"

namespace {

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

std::string defaultHome() {
    if (auto home = environment("QV_HOME"); !home.empty()) return home;
    std::string user = environment("HOME");
    return (user.empty() ? std::string("/tmp") : user) + "/.local/share/qorvane";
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
    return o;
}

// The home folder held by this program for its life; false (and the reason said) when it cannot
// be. A home not there yet is made (empty, 0700) to be held; one that cannot be held, by another
// program or for any other reason, stops this one as it found it.
bool holdHome(const std::string& home, pf::FolderLock& lock) {
    if (!pf::FileManager::exists(home) && !pf::FileManager::createDirectories(home)) {
        sayHomeNotHeld(home + " cannot be made (" + std::strerror(errno) + ")", false);
        return false;
    }
    lock = pf::FolderLock(home);
    if (lock.held()) return true;
    sayHomeNotHeld(lock.problem(), lock.outcome() == pf::FolderLock::Outcome::HeldElsewhere);
    return false;
}

// The folders the program keeps its state in, named (nothing is made): the home, its application
// home and the keychain ("keychain/" in the home unless $QV_KEYCHAIN names one), which are made
// private to the user, and the application home's own folders (made when first used).
struct HomeFolders {
    std::vector<std::string> narrowed, checked;
};

HomeFolders nameHomeFolders(const std::string& home) {
    pf::Sandbox::setHome(pf::FileManager::join(home, "sandbox"));
    if (environment("QV_KEYCHAIN").empty()) pf::Keychain::setDirectory(pf::FileManager::join(home, "keychain"));
    HomeFolders folders;
    folders.narrowed = {home, pf::Sandbox::homePath(), pf::Keychain::directory()};
    folders.checked = folders.narrowed;
    for (const std::string& folder : pf::Sandbox::folderPaths()) folders.checked.push_back(folder);
    return folders;
}

// Says why a folder of the home cannot be the program's.
void sayNotPrivate(const std::string& problem) {
    std::fprintf(stderr, "qorvane: %s; the program keeps its files only in folders of its user alone\n", problem.c_str());
}

// Whether every folder the program keeps its state in can be its user's; false (and the first reason
// said) when one cannot. Each must be a folder of the user's that the user can read, write and enter
// (or one the program will narrow), or nothing at all where the user can make it. Nothing is made,
// narrowed or removed: a home that is not there (`there`) stays missing.
bool homeFoldersUsable(const HomeFolders& folders, bool there) {
    for (size_t i = 0; i < folders.checked.size(); ++i) {
        const std::string problem = pf::FileManager::privateFolderRefusal(folders.checked[i], folders.narrowed);
        if (problem.empty()) continue;
        if (!there && i == 0) {
            sayHomeNotHeld(problem, false);  // the home that would be made to be held
        } else {
            sayNotPrivate(problem);
        }
        return false;
    }
    return true;
}

// The held home, its application home and keychain made private to the user once every folder has
// been checked; false (and the reason said) when the system will not make or narrow one.
bool prepareHome(const std::string& home, const HomeFolders& folders) {
    for (const std::string& folder : folders.narrowed) {
        if (std::string problem = pf::FileManager::makePrivateFolder(folder); !problem.empty()) {
            sayNotPrivate(problem);
            return false;
        }
    }
    // Temporary files of writes that never ended (the demo state's, a keychain item's) go; the
    // application sweeps its own home, the sandbox, when it starts.
    pf::FileManager::removeStaleTemporaries(home);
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
    const bool there = pf::FileManager::exists(options->home);
    if (there && !holdHome(options->home, home)) return 1;
    if (!readSettings(*options)) return 1;
    if (std::string problem = demoAnswers(*options) ? DemoService::descriptorLimitProblem() : ""; !problem.empty()) {
        std::fprintf(stderr, "qorvane: %s\n", problem.c_str());
        return 1;
    }
    const HomeFolders folders = nameHomeFolders(options->home);
    if (!homeFoldersUsable(folders, there)) return 1;
    if (!there && !holdHome(options->home, home)) return 1;
    if (!prepareHome(options->home, folders)) return 1;
    pf::Sandbox::setBundlePath(BuildPaths::resourcesDir());
    DemoAddressBook::fill();  // the phone's own address book
    DemoPhotos::fill();       // and its saved photos
    std::unique_ptr<DemoService> demo;
    if (!setUpService(*options, demo)) return 1;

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
