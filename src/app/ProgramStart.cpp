#include "app/ProgramStart.h"

#include <cstdio>
#include <utility>

#include "app/DemoAddressBook.h"
#include "app/DemoPhotos.h"
#include "app/DemoService.h"
#include "core/AppSettings.h"
#include "platform/foundation/FileManager.h"
#include "platform/foundation/Keychain.h"
#include "platform/foundation/Sandbox.h"

ProgramStart::ProgramStart(Given given)
    : given_(std::move(given)), plan_({.home = given_.home, .keychain = given_.keychain}) {}

ProgramStart::~ProgramStart() = default;

std::string ProgramStart::homeNotHeld(const std::string& problem, bool heldElsewhere) {
    return "qorvane: " + problem + ": " +
           (heldElsewhere ? "one program at a time keeps a home folder; quit the other one, or start this one with "
                            "another --home DIR"
                          : "the program keeps its files only in a home folder it can open and lock; start it with "
                            "another --home DIR");
}

bool ProgramStart::refuse(const std::string& line) {
    refusal_ = plan_.notHeld() ? homeNotHeld(line, plan_.heldElsewhere()) : "qorvane: " + line;
    demo_.reset();
    plan_.undo();
    return false;
}

// The settings file of the home, read (nothing in the home is changed); false (refused) when it
// cannot be used.
bool ProgramStart::readSettings() {
    auto& settings = AppSettings::shared();
    settings.setSettingsFile(pf::FileManager::join(given_.home, "settings.json"));
    settings.load();
    if (std::string problem = settings.problem(); !problem.empty()) {
        return refuse(problem + "; correct or remove it, the program does not start without it");
    }
    return true;
}

// The service bases: --service, else the settings (read), else the embedded demo service (its port
// open), started on the member's state kept in the home.
void ProgramStart::setUpService() {
    auto& settings = AppSettings::shared();
    if (!given_.service.empty()) settings.setMainBase(given_.service);
    if (demo_) {
        demo_->keepStateIn(plan_.demoStateFile());
        demo_->start();
        demo_->applyTo(settings);
        DemoService::applyPlaceSearch();
        DemoService::applyPaymentApps();
    }
    if (!given_.pointsService.empty()) settings.setPointsBase(given_.pointsService);
    if (!given_.openService.empty()) settings.setOpenBase(given_.openService);
    if (!demo_ && settings.clientCredential().empty()) {
        std::fprintf(stderr,
                     "qorvane: no client credential is configured (clientCredential in %s or "
                     "QV_CLIENT_CREDENTIAL): requests go out without ai.cp\n",
                     settings.settingsFile().c_str());
    }
}

bool ProgramStart::start() {
    // Everything that can refuse the start comes before the first change: the home held (before
    // anything in it is read; where only a lock file can hold it, that file is made with the plan
    // carried out), the settings read, the descriptor limit, every place judged, the demo service's
    // port opened. A refusal then leaves the home as it was.
    if (!plan_.hold()) return refuse(plan_.refusal());
    if (!readSettings()) return false;
    // The embedded demo service answers when no main base comes from --service, the settings file
    // or the environment.
    const bool demoAnswering = given_.service.empty() && AppSettings::shared().mainBase().empty();
    if (std::string problem = demoAnswering ? DemoService::descriptorLimitProblem() : ""; !problem.empty()) {
        return refuse(problem);
    }
    if (!plan_.judge(demoAnswering)) return refuse(plan_.refusal());
    pf::Sandbox::setHome(plan_.sandbox());
    pf::Keychain::setDirectory(plan_.keychain());
    if (demoAnswering) {
        demo_ = std::make_unique<DemoService>();
        if (std::string problem = demo_->openPort(given_.demoPort); !problem.empty()) return refuse(problem);
    }
    // The plan carried out: nothing can refuse the start after it (a folder the system will not
    // make is said, and what the start made removed again).
    if (!plan_.carryOut()) return refuse(plan_.refusal());
    DemoAddressBook::fill();  // the phone's own address book
    DemoPhotos::fill();       // and its saved photos
    // What cannot be put back comes last: a damaged demo state set aside, the stale temporary files
    // of the program's writes swept.
    setUpService();
    plan_.sweep();
    return true;
}
