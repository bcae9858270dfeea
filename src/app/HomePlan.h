#pragma once
// HomePlan: where the program keeps its state, worked out and judged before the start changes
// anything, then carried out.
//
// The places: the home; its application home `sandbox/` with Documents, Library, Library/Caches,
// Library/Preferences and tmp; the picture cache (Library/Caches/ImageCache); the keychain
// (`keychain/` in the home, or the folder $QV_KEYCHAIN names); the folder that truly holds the
// database copy where a link at its name leads out of Documents; and the files the program reads
// its state from (the demo service's state, the database copy and its companions; the settings file
// is AppSettings' own). Each is judged where it truly lies, after every link, or, not there yet,
// where it will be made.
//
// A folder is used as it is when it is the user's, no other user can write in it (its group and
// others have no write bit), the user can read, write and enter it, and it holds nothing of another
// user's, whatever else it holds. Only an empty folder the program is told to use (the home, the
// $QV_KEYCHAIN folder) is given a mode: 0700. A missing one is made (0700, with the folders above
// it that are missing), where the user can make it. The picture cache, which the program trims,
// holds nothing but what the program keeps there (pictures it cached, the temporary files of their
// writes). The keychain, which outlives a wipe of the sandbox, lies in none
// of the sandbox, its folders or the picture cache, and none of them in it; no folder of the
// sandbox, nor the picture cache, nor the copy's folder, lies in another that its name does not put
// it in. Anything else refuses the start, in one line that names the place, what is wrong and what
// puts it right ("chmod go-w DIR").
//
// Nothing is changed until the whole plan is judged, not even for holding the home: where the home
// cannot be locked as a folder, the lock file that stands for it is made when the plan is carried
// out. carryOut() then makes the missing folders and narrows the empty ones; when the system refuses one (with its reason) every folder it made is
// removed again and every mode it gave put back. sweep(), once nothing can refuse the start any
// more, removes the stale temporary files of the program's writes from the home and the keychain,
// only where each holds nothing but what the program keeps there.
#include <sys/stat.h>

#include <string>
#include <vector>

#include "platform/foundation/FolderLock.h"

class HomePlan {
public:
    // What the start is given.
    struct Given {
        std::string home;      // the home folder
        std::string keychain;  // the folder $QV_KEYCHAIN names; "" for "<home>/keychain"
    };

    // What the start does with a place.
    enum class Action {
        Use,     // there, and used as it is
        Make,    // not there: made (0700)
        Narrow,  // an empty folder the program is given: made 0700
    };
    struct Decision {
        std::string place;  // as the program names it
        Action action;
    };

    HomePlan() = default;
    explicit HomePlan(Given given);
    HomePlan(HomePlan&&) = default;
    HomePlan& operator=(HomePlan&&) = default;

    // The home held for the life of the plan when it is there, before anything in it is read (where
    // it can be held only by a lock file not made yet, it is held once carryOut() makes the file);
    // false, and refusal() says why, when it is not a folder the user can read or cannot be held.
    // The line of a home that cannot be held says so (heldElsewhere(): another program holds it).
    bool hold();
    // Whether the refusal is the home's that cannot be held (not a folder that can be opened, not
    // locked), and whether that is because another program holds it.
    bool notHeld() const { return notHeld_; }
    bool heldElsewhere() const { return heldElsewhere_; }
    // Every place worked out and judged (`demoService`: the embedded demo service keeps its state in
    // the home); nothing is changed. False, and refusal() says why, when the start cannot go on.
    bool judge(bool demoService);
    // Why the start cannot go on, without the program's name; "" while it can.
    const std::string& refusal() const { return refusal_; }

    // What the start will do with each place, in the order the places are judged.
    const std::vector<Decision>& decisions() const { return decisions_; }

    const std::string& home() const { return given_.home; }
    const std::string& sandbox() const { return sandbox_; }
    const std::string& keychain() const { return keychain_; }
    // The demo service's state file in the home.
    std::string demoStateFile() const;

    // The plan carried out: each missing folder made (the outermost first), a home made now held,
    // each empty folder given narrowed. False, and refusal() says why (with the system's reason),
    // when one cannot be: then what this start made and narrowed is put back (undo()).
    bool carryOut();
    // Everything carryOut() made removed again (each folder while it is empty, the newest first; a
    // lock file this start made in the home), every mode it gave put back, the home let go.
    void undo();
    // The stale temporary files of the program's writes removed from the home and the keychain,
    // each only where it holds nothing but what the program keeps there (FileManager::remove).
    void sweep() const;

private:
    struct Place;
    bool refuse(std::string line);
    bool judgePlaces(const std::vector<Place>& places);
    // A home that could not be locked as a folder held by the lock file made in it now.
    bool holdLater();

    Given given_;
    std::string sandbox_, keychain_;
    pf::FolderLock lock_;
    bool lockLater_ = false;  // the home is held by its lock file, made when the plan is carried out
    // The home's times before its lock file was made, put back when the file goes again.
    struct timespec homeTimes_[2] = {};
    bool homeTimesKept_ = false;
    bool notHeld_ = false, heldElsewhere_ = false;
    std::string refusal_;
    std::vector<Decision> decisions_;
    // What carryOut() did, for undo(): each folder made, with the times of the folder holding it
    // before, and each mode given.
    struct Made {
        std::string folder;
        struct timespec above[2];
    };
    std::vector<Made> made_;
    struct Narrowed {
        std::string folder;
        unsigned mode;
    };
    std::vector<Narrowed> narrowed_;
};
