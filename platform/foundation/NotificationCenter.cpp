#include "platform/foundation/NotificationCenter.h"

#include <algorithm>
#include <unordered_set>

#include "platform/foundation/Reset.h"

namespace pf {

NotificationCenter& NotificationCenter::defaultCenter() {
    static NotificationCenter* c = [] {
        auto* nc = new NotificationCenter();
        registerReset([nc] { nc->reset(); });
        return nc;
    }();
    return *c;
}

NotificationCenter::Token NotificationCenter::addObserver(const void* observer, const std::string& name,
                                                          Handler handler, const void* sender) {
    Token t = next_++;
    entries_.push_back(Entry{t, observer, name, sender, std::move(handler), {}, false});
    return t;
}

NotificationCenter::Token NotificationCenter::addWeak(const void* observer, std::weak_ptr<void> owner,
                                                      const std::string& name, Handler handler) {
    Token t = next_++;
    entries_.push_back(Entry{t, observer, name, nullptr, std::move(handler), std::move(owner), true});
    return t;
}

void NotificationCenter::removeObserver(const void* observer) {
    std::erase_if(entries_, [&](const Entry& e) { return e.observer == observer; });
}

void NotificationCenter::removeObserver(const void* observer, const std::string& name) {
    std::erase_if(entries_, [&](const Entry& e) { return e.observer == observer && e.name == name; });
}

void NotificationCenter::removeToken(Token token) {
    std::erase_if(entries_, [&](const Entry& e) { return e.token == token; });
}

void NotificationCenter::post(const std::string& name, std::shared_ptr<void> object, Value userInfo) {
    std::erase_if(entries_, [](const Entry& e) { return e.weakOwner && e.owner.expired(); });
    Notification n{name, std::move(object), std::move(userInfo)};
    std::vector<Entry> snapshot;
    for (const auto& e : entries_) {
        if (e.name == name && (!e.sender || e.sender == n.object.get())) snapshot.push_back(e);
    }
    for (const auto& e : snapshot) {
        // An observer removed by an earlier handler of this post is not called.
        bool live = std::any_of(entries_.begin(), entries_.end(), [&](const Entry& x) { return x.token == e.token; });
        if (live && e.handler) e.handler(n);
    }
}

size_t NotificationCenter::observerCount(const std::string& name) const {
    return size_t(std::count_if(entries_.begin(), entries_.end(), [&](const Entry& e) {
        return e.name == name && !(e.weakOwner && e.owner.expired());
    }));
}

void NotificationCenter::reset() { entries_.clear(); }

}  // namespace pf
