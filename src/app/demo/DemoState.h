#pragma once
// DemoState: what the demo member has done. One document of named sections ("member", "orders",
// "lists", …), each a dictionary that the answers of one concern read and change. Answers run one
// at a time: the service holds the state's lock while an answer runs, so answers never lock it
// themselves.
//
// The document can be kept in a file (the program keeps it in its home folder): read once when the
// file is set, written again (through a temporary file and a rename, the file and its folder
// synced) after each answer that changed it. A write that fails takes the document back to what
// the file holds, so that nothing the member is told was done is lost on the next start.
//
// A file that is missing, damaged, not a JSON object or past the budget of a file read back from
// the home (InputLimits::homeFileBytes) reads as a fresh start; one that is there but refused is
// first set aside under a name of its own, "<file>.rejected-<n>" (n one more than the highest
// there), so nothing the member did is lost unseen. The kMostRejected newest of those are kept:
// an older one is removed, with a line on the standard error saying so. Only files of that name
// are ever removed; anything else (a folder or a link of that name, "<file>.rejected", any other
// file) is left as it is. While a refused file could not be set aside, nothing is written over it.
#include <map>
#include <mutex>
#include <string>

#include "platform/foundation/Value.h"

namespace demo {

class State {
public:
    static constexpr const char* kRejectedSuffix = ".rejected-";
    static constexpr int kMostRejected = 5;

    // The section `name`, a dictionary (an empty one on first use). The reference lasts as long as
    // the state: making another section moves none.
    pf::Value& section(const std::string& name);

    // Keeps the document in `path` from now on: reads what it holds (before any answer runs: the
    // sections read replace those there were).
    void keepIn(const std::string& path);
    // Writes the document when it changed since it was read or last written (nothing without a
    // file). False when it changed and could not be written: the document is then back to what
    // was last read or written.
    bool save();

    std::mutex& mutex() const { return mutex_; }

private:
    mutable std::mutex mutex_;
    // The document as one value, each section under its name.
    pf::Value document() const;
    // Sets the refused file at `file_` aside; false when it could not be.
    bool setAside();

    std::map<std::string, pf::Value> sections_;
    std::string file_;
    std::string saved_;             // the document as last read or written
    pf::Value savedDocument_;       // the same, as a value
    bool unreadInPlace_ = false;    // a refused file could not be set aside: nothing is written
};

}  // namespace demo
