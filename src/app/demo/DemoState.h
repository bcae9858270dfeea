#pragma once
// DemoState: what the demo member has done. One document of named sections ("member", "orders",
// "lists", …), each a dictionary that the answers of one concern read and change. Answers run one
// at a time: the service holds the state's lock while an answer runs, so answers never lock it
// themselves.
//
// The document can be kept in a file (the program keeps it in its home folder): read once when the
// file is set, written again (through a temporary file and a rename) after each answer that
// changed it. A file that is missing, damaged or not a JSON object reads as a fresh start.
#include <mutex>
#include <string>

#include "platform/foundation/Value.h"

namespace demo {

class State {
public:
    // The section `name`, a dictionary (an empty one on first use).
    pf::Value& section(const std::string& name);

    // Keeps the document in `path` from now on: reads what it holds.
    void keepIn(const std::string& path);
    const std::string& file() const { return file_; }
    // Writes the document when it changed since it was read or last written (nothing without a file).
    void save();

    std::mutex& mutex() const { return mutex_; }

private:
    mutable std::mutex mutex_;
    pf::Value document_ = pf::Value::makeDict();
    std::string file_;
    std::string saved_;  // the document as last read or written
};

}  // namespace demo
