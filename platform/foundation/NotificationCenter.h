#pragma once
// Named notifications with an optional sender object and user info, delivered synchronously
// on the posting (main) thread in the order observers were added.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/foundation/Value.h"

namespace pf {

struct Notification {
    std::string name;
    std::shared_ptr<void> object;  // the sender, if any
    Value userInfo;
};

class NotificationCenter {
public:
    using Handler = std::function<void(const Notification&)>;
    using Token = uint64_t;

    static NotificationCenter& defaultCenter();

    // `observer` identifies the subscriber for removal (usually `this`). With a non-null
    // `sender`, only posts from that object are delivered.
    Token addObserver(const void* observer, const std::string& name, Handler handler,
                      const void* sender = nullptr);
    // The handler runs only while `owner` is alive; the entry is dropped once it is gone.
    template <class T>
    Token addObserver(const std::shared_ptr<T>& owner, const std::string& name,
                      void (T::*method)(const Notification&)) {
        std::weak_ptr<T> weak = owner;
        return addWeak(owner.get(), weak, name, [weak, method](const Notification& n) {
            if (auto s = weak.lock()) ((*s).*method)(n);
        });
    }

    void removeObserver(const void* observer);
    void removeObserver(const void* observer, const std::string& name);
    void removeToken(Token token);

    void post(const std::string& name, std::shared_ptr<void> object = nullptr, Value userInfo = {});
    void post(const Notification& n) { post(n.name, n.object, n.userInfo); }

    size_t observerCount(const std::string& name) const;
    void reset();

private:
    struct Entry {
        Token token;
        const void* observer;
        std::string name;
        const void* sender;
        Handler handler;
        std::weak_ptr<void> owner;
        bool weakOwner = false;
    };
    Token addWeak(const void* observer, std::weak_ptr<void> owner, const std::string& name, Handler handler);
    std::vector<Entry> entries_;
    Token next_ = 1;
};

}  // namespace pf
