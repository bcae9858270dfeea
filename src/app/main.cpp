// Program entry: starts the application, with the embedded demo service when no service base is
// configured, and hands the screen to the shell (interactive, or a script).
//   qorvane [--home DIR] [--service URL] [--points-service URL] [--open-service URL]
//           [--device WxH] [--script FILE] [--shot FILE.png] [--help]
//
// The home folder holds everything the program writes: the application's home ("sandbox/":
// Documents, Library, tmp), beside it the keychain stand-in ("keychain/", which outlives a wipe
// of the application's home as on a phone) and the deployment settings ("settings.json"). Where
// each place lies and whether the program may use it is the home's plan (HomePlan); the start
// (ProgramStart) holds the home, reads its settings, asks the plan and makes sure the demo service
// can open its port, all before it changes anything; only then is the plan carried out (the folders
// made), the demo service started on the member's state, and the stale temporary files of its
// writes swept. A start refused at any step says why in one line and leaves the home as it was.
// Without --home, $QV_HOME, $XDG_DATA_HOME or $HOME, the user's folder is the one the password
// database gives. Interactively the application runs on the real clock, also while the shell waits
// for a line; a script runs on the application's own clock from now: its commands follow each other
// at once and `wait` moves the clock by exactly what it says, replies still arriving from the
// network.
#include <malloc.h>
#include <pwd.h>
#include <sys/stat.h>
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
#include "app/DemoShell.h"
#include "app/FeatureHooks.h"
#include "app/ProgramStart.h"
#include "core/AppSettings.h"
#include "core/BuildPaths.h"
#include "home/updateVersionView.h"
#include "platform/automation/ScreenDriver.h"
#include "platform/controllers/Application.h"
#include "platform/controllers/Device.h"
#include "platform/foundation/Sandbox.h"
#include "platform/net/URLParts.h"

namespace {

const char* kUsage =
    "usage: qorvane [--home DIR] [--service URL] [--points-service URL] [--open-service URL]\n"
    "               [--device WxH] [--script FILE] [--shot FILE.png] [--help]\n"
    "  --home            the folder of everything the program keeps (default $QV_HOME, else\n"
    "                    $XDG_DATA_HOME/qorvane, else ~/.local/share/qorvane): sandbox/,\n"
    "                    keychain/ and settings.json\n"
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

// $QV_HOME, else $XDG_DATA_HOME/qorvane (where the user's data goes on Linux; a path that is not
// absolute is no such folder), else ~/.local/share/qorvane; "" when there is no ~.
std::string defaultHome() {
    if (auto home = environment("QV_HOME"); !home.empty()) return home;
    if (auto data = environment("XDG_DATA_HOME"); !data.empty() && data.front() == '/') return data + "/qorvane";
    std::string user = userHome();
    return user.empty() ? user : user + "/.local/share/qorvane";
}

double realNow() {
    using namespace std::chrono;
    return duration<double>(system_clock::now().time_since_epoch()).count();
}

// What the command line asks for; the script opened as the options are read.
struct Options {
    std::string home, service, pointsService, openService, script, shot;
    std::ifstream scriptFile;
    pf::DeviceProfile device = pf::DeviceProfile::Screen375x667;
};

// Says why the home folder is not the program's: no folder is named.
void sayHomeNotHeld(const std::string& problem) {
    std::fprintf(stderr, "%s\n", ProgramStart::homeNotHeld(problem, false).c_str());
}

// The options of the command line, or the status to end with (the usage printed: on stdout for
// --help, on stderr for anything it does not know; an empty --home said, with 1; a script that
// cannot be read said, with 2, before anything is changed).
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
        sayHomeNotHeld("an empty --home names no folder");
        status = 1;
        return std::nullopt;
    }
    if (!o.script.empty()) {
        // A folder opens as a file would, and only its first read fails (EISDIR): it is refused here,
        // before anything is changed. Whatever else the system will not open is said with its
        // reason (nothing there, no permission, a socket); what it opens is read as it comes (a
        // file, a FIFO, a pipe such as /dev/stdin or <(...), a terminal).
        struct stat st {};
        int error = ::stat(o.script.c_str(), &st) != 0 ? errno : S_ISDIR(st.st_mode) ? EISDIR : 0;
        bool opened = false;
        if (error == 0) {
            errno = 0;
            o.scriptFile.open(o.script);
            opened = bool(o.scriptFile);
            error = opened ? 0 : errno;
        }
        if (!opened) {
            const std::string reason = error ? std::string(" (") + std::strerror(error) + ")" : "";
            std::fprintf(stderr, "qorvane: cannot read %s%s\n", o.script.c_str(), reason.c_str());
            status = 2;
            return std::nullopt;
        }
    }
    if (o.home.empty()) o.home = defaultHome();
    if (o.home.empty()) {
        sayHomeNotHeld("no home folder is known (HOME is not set, and the password database names no folder for this user)");
        status = 1;
        return std::nullopt;
    }
    return o;
}

// The shell on the launched application: the script's commands, or the terminal's.
int runShell(DemoShell& shell, Options& options) {
    if (options.script.empty()) {
        std::printf("qorvane: type help for the commands, quit to leave\n");
        std::fflush(stdout);
        return shell.runInteractive(STDIN_FILENO);
    }
    return shell.runScript(options.scriptFile);
}

}  // namespace

int main(int argc, char** argv) {
    // Blocks of a megabyte or more (a picture's pixels and bytes, a long reply) are mapped apart
    // and go back to the system when freed. Without a fixed threshold the allocator raises it to
    // the largest such block freed, after which pictures come and go inside its heap, and a list
    // of large pictures scrolled leaves the heap holding far more, free, than the picture budgets.
    mallopt(M_MMAP_THRESHOLD, 1 << 20);
    // What the program makes is its user's alone, whatever the umask it was started with: folders
    // 0700, files 0600 (the demo service's socket is made 0600 itself).
    ::umask(077);
    int status = 0;
    auto options = readOptions(argc, argv, status);
    if (!options) return status;

    pf::ScreenDriver::Options screen;
    screen.device = options->device;
    screen.virtualClock = !options->script.empty();  // a script runs on the application's own clock
    screen.virtualStart = realNow();
    screen.temporarySandbox = false;
    screen.makeWindow = false;  // the application makes its own
    pf::ScreenDriver driver(screen);
    pf::Sandbox::setBundlePath(BuildPaths::resourcesDir());  // the demo service's fixtures among them
    // Everything that can refuse the start is asked before the first change; a refusal said then
    // leaves the home as it was.
    ProgramStart start({.home = options->home,
                        .keychain = environment("QV_KEYCHAIN"),
                        .service = options->service,
                        .pointsService = options->pointsService,
                        .openService = options->openService});
    if (!start.start()) {
        std::fprintf(stderr, "%s\n", start.refusal().c_str());
        return 1;
    }
    DemoService* demo = start.demo();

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
    int result = runShell(shell, *options);
    if (!options->shot.empty() && !shell.shot(options->shot) && result == 0) result = 1;
    app.terminate();
    return result;
}
