#pragma once
// DemoState: what the demo member has done, kept by the demo service for as long as it runs. One
// document of named sections ("member", "orders", "lists", …), each a dictionary that the answers
// of one concern read and change. Answers run one at a time: the service holds the state's lock
// while an answer runs, so answers never lock it themselves.
#include <map>
#include <mutex>
#include <string>

#include "platform/foundation/Value.h"

namespace demo {

class State {
public:
    // The section `name`, a dictionary (an empty one on first use). The reference lasts as long as
    // the state: making another section moves none.
    pf::Value& section(const std::string& name);

    std::mutex& mutex() const { return mutex_; }

private:
    mutable std::mutex mutex_;
    std::map<std::string, pf::Value> sections_;
};

}  // namespace demo
