#pragma once
// Observable<T>: a state field others can watch, standing in for key-value observation.
// set() notifies every observer with the old and the new value each time it is called, also
// when the value did not change (as the phone's automatic change notifications do); observers
// that only care about real changes compare the two. Notifications are synchronous, in the
// order the observers were added. An observer tied to an owner is dropped once the owner is
// gone; one removed while a notification is under way is not called any more.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace pf {

template <class T>
class Observable {
public:
    using Token = uint64_t;
    using Handler = std::function<void(const T& oldValue, const T& newValue)>;

    Observable() = default;
    explicit Observable(T initial) : value_(std::move(initial)) {}
    // Observers belong to one field: copying the value does not copy them.
    Observable(const Observable& o) : value_(o.value_) {}
    Observable& operator=(const Observable& o) {
        set(o.value_);
        return *this;
    }

    const T& get() const { return value_; }
    operator const T&() const { return value_; }

    void set(T v) {
        T old = std::exchange(value_, std::move(v));
        const T now = value_;  // an observer that sets the field again does not change what later ones see
        std::erase_if(observers_, [](const Entry& e) { return e.owned && e.owner.expired(); });
        auto snapshot = observers_;
        for (const auto& e : snapshot) {
            if (!isLive(e.token)) continue;
            std::shared_ptr<void> keep = e.owner.lock();  // the owner stays alive during its own call
            if (e.owned && !keep) continue;
            e.fn(old, now);
        }
    }

    // The handler runs while `owner` is alive.
    Token observe(std::weak_ptr<void> owner, Handler fn) { return add(std::move(owner), true, std::move(fn)); }
    // The handler runs until removed.
    Token observe(Handler fn) { return add({}, false, std::move(fn)); }
    void removeObserver(Token token) {
        std::erase_if(observers_, [token](const Entry& e) { return e.token == token; });
    }
    size_t observerCount() const {
        return size_t(std::count_if(observers_.begin(), observers_.end(),
                                    [](const Entry& e) { return !(e.owned && e.owner.expired()); }));
    }

private:
    struct Entry {
        Token token;
        std::weak_ptr<void> owner;
        bool owned;
        Handler fn;
    };
    Token add(std::weak_ptr<void> owner, bool owned, Handler fn) {
        Token t = next_++;
        observers_.push_back(Entry{t, std::move(owner), owned, std::move(fn)});
        return t;
    }
    bool isLive(Token t) const {
        return std::any_of(observers_.begin(), observers_.end(), [t](const Entry& e) { return e.token == t; });
    }

    T value_{};
    std::vector<Entry> observers_;
    Token next_ = 1;
};

}  // namespace pf
