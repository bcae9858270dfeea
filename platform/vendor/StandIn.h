#pragma once
// StandIn<T>: the process-wide instance of a vendor service. By default it is T itself (the
// recording stand-in); a program or test may install a subclass in its place. A reset drops the
// replacement and clears the stand-in's records.
#include <memory>

#include "platform/foundation/Reset.h"

namespace pf {

template <class T>
class StandIn {
public:
    static T& current() { return slot().replacement ? *slot().replacement : *slot().standIn; }
    static void replace(std::shared_ptr<T> replacement) { slot().replacement = std::move(replacement); }

private:
    struct Slot {
        std::shared_ptr<T> standIn = std::make_shared<T>();
        std::shared_ptr<T> replacement;
    };
    static Slot& slot() {
        static Slot* s = [] {
            auto* created = new Slot();
            registerReset([created] {
                created->replacement.reset();
                created->standIn->reset();
            });
            return created;
        }();
        return *s;
    }
};

}  // namespace pf
