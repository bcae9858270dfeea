#pragma once
// ProgramStart: the program's start on its home folder, everything that can refuse it asked before
// the first change, then carried out.
//
// In order: the home held (before anything in it is read; where only a lock file can hold it, that
// file is made with the plan carried out), the settings read, the descriptor limit asked (when the
// embedded demo service is to answer), every place of the home's plan judged (HomePlan), the demo
// service's port opened. A refusal at any of these steps changes nothing. Only then is the plan
// carried out (the folders made; a folder the system will not make refuses the start, and what the
// start made is removed again), the phone's address book and photos filled, the service bases set
// (the demo service started on the member's state, a damaged one set aside) and the stale temporary
// files of the program's writes swept: nothing of these can be put back.
#include <memory>
#include <string>

#include "app/HomePlan.h"

class DemoService;

class ProgramStart {
public:
    struct Given {
        std::string home{};           // the home folder
        std::string keychain{};       // the folder $QV_KEYCHAIN names; "" for "<home>/keychain"
        std::string service{};        // the main service base given (--service); "" for the settings'
        std::string pointsService{};  // --points-service
        std::string openService{};    // --open-service
        int demoPort = 0;             // the demo service's port on 127.0.0.1; 0 for one the system gives out
    };

    explicit ProgramStart(Given given);
    ~ProgramStart();
    ProgramStart(const ProgramStart&) = delete;
    ProgramStart& operator=(const ProgramStart&) = delete;

    // The start, as above: true once it is carried out; false, and refusal() says why, when a step
    // before the first change refuses it (the home as it was) or the system will not make a folder
    // of the plan (what the start made removed again).
    bool start();
    // The line that says why the start was refused, with the program's name ("qorvane: ..."), without
    // its newline; "" while it was not.
    const std::string& refusal() const { return refusal_; }
    // The embedded demo service once the start is carried out, when it answers; else nullptr.
    DemoService* demo() const { return demo_.get(); }

    // The line of a home folder that is not the program's: another program holds it
    // (`heldElsewhere`), or it cannot be named, made, opened or locked (`problem` says why).
    static std::string homeNotHeld(const std::string& problem, bool heldElsewhere);

private:
    bool refuse(const std::string& line);
    bool readSettings();
    void setUpService();

    Given given_;
    HomePlan plan_;
    std::unique_ptr<DemoService> demo_;
    std::string refusal_;
};
