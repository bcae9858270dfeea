#pragma once
// DemoState: what the demo member has done. One document of named sections ("member", "orders",
// "lists", …), each a dictionary that the answers of one concern read and change. Answers run one
// at a time: the service holds the state's lock while an answer runs, so answers never lock it
// themselves.
//
// The document can be kept in a file (the program keeps it in its home folder, which it holds for
// its whole life, so no other program reads or writes the file meanwhile): read once when the file
// is set, written again (through a temporary file and a rename, the file and its folder synced)
// after each answer that changed it. The rename is the point of no return: a write that failed
// before it takes the document back to what the file holds (and save() is false, so the change is
// answered as not made); once renamed, the change is kept and save() is true, also when the
// folder's sync then failed (said on the standard error: a crash of the machine may still lose
// it). So the document, the file and the reply always agree. Two States on one file in one process
// are the caller's to keep apart (tests read a home again after the program that used it ended).
//
// A file that is missing, damaged, not a JSON object or past the budget of a file read back from
// the home (InputLimits::homeFileBytes) reads as a fresh start; one that is there but refused is
// first set aside under a name of its own, "<file>.rejected-<n>", so nothing the member did is
// lost unseen. The program's own copies are the regular files of that name whose n is 1 to
// kMostNumber (nine digits at most) without a leading zero; any other name of the form (a folder,
// a link, "-01", a longer number) is not its own: it is never counted, moved or removed, only
// passed by. A copy goes under one more than the highest of the program's own (1 when there is
// none), or the next number free after it: the move never replaces a name, also one that appeared
// since the folder was listed. When the numbers are used up to kMostNumber, the program's own
// copies are first numbered again from the lowest free numbers, in their order. The
// kMostRejected newest copies are kept: an older one is removed (a file only, never a folder that
// stands at its name by then), with a line on the standard error saying so. While a refused file
// could not be set aside, nothing is written over it and every change is answered as not made; a
// file that cannot be set aside or written is said once on the standard error, naming it.
#include <map>
#include <mutex>
#include <string>

#include "platform/foundation/Value.h"

namespace demo {

class State {
public:
    static constexpr const char* kRejectedSuffix = ".rejected-";
    static constexpr int kMostRejected = 5;
    static constexpr long kMostNumber = 999999999;
    // Whether `name` is one of the program's own copies of the state file named `file` set aside.
    static bool isSetAside(const std::string& name, const std::string& file);

    // The section `name`, a dictionary (an empty one on first use). The reference lasts as long as
    // the state: making another section moves none.
    pf::Value& section(const std::string& name);
    // Whether the section `name` was made (or read from the file).
    bool has(const std::string& name) const { return sections_.count(name) != 0; }

    // Keeps the document in `path` from now on: reads what it holds (before any answer runs: the
    // sections read replace those there were).
    void keepIn(const std::string& path);
    // Writes the document when it changed since it was read or last written (nothing without a
    // file). False when it changed and the file does not hold it: the document is then back to
    // what was last read or written.
    bool save();
    // Takes the document back to what was last read or kept by save() (with or without a file):
    // an answer that fails midway leaves nothing of its change.
    void undo();

    std::mutex& mutex() const { return mutex_; }

private:
    mutable std::mutex mutex_;
    // The document as one value, each section under its name.
    pf::Value document() const;
    // Sets the refused file at `file_` aside; false (and said) when it could not be.
    bool setAside();

    std::map<std::string, pf::Value> sections_;
    std::string file_;
    std::string saved_;             // the document as last read or written
    pf::Value savedDocument_;       // the same, as a value (without a file: as at the last save())
    bool unreadInPlace_ = false;    // a refused file could not be set aside: nothing is written
    bool unwrittenSaid_ = false;    // the last write failed, and that was said
    bool unsyncedSaid_ = false;     // the last write's folder could not be synced, and that was said
};

}  // namespace demo
