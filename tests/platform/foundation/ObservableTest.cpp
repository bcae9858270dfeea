#include "platform/foundation/Observable.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Change = std::pair<int, int>;

TEST(Observable, NotifiesOldAndNewValueOnEverySet) {
    pf::Observable<int> badge(3);
    std::vector<Change> seen;
    auto owner = std::make_shared<int>(0);
    badge.observe(owner, [&](int o, int n) { seen.emplace_back(o, n); });
    badge.set(5);
    badge.set(5);  // also when equal
    EXPECT_EQ(seen, (std::vector<Change>{{3, 5}, {5, 5}}));
    EXPECT_EQ(badge.get(), 5);
}

TEST(Observable, DropsObserversWhoseOwnerIsGoneAndRemovedOnes) {
    pf::Observable<std::string> state;
    std::vector<std::string> log;
    auto screen = std::make_shared<int>(1);
    auto other = std::make_shared<int>(2);
    state.observe(screen, [&](const std::string&, const std::string& n) { log.push_back("screen:" + n); });
    auto token = state.observe(other, [&](const std::string&, const std::string& n) { log.push_back("other:" + n); });
    auto forever = state.observe([&](const std::string&, const std::string& n) { log.push_back("free:" + n); });
    state.set("a");
    screen.reset();
    state.removeObserver(token);
    state.set("b");
    EXPECT_EQ(log, (std::vector<std::string>{"screen:a", "other:a", "free:a", "free:b"}));
    EXPECT_EQ(state.observerCount(), 1u);
    state.removeObserver(forever);
    EXPECT_EQ(state.observerCount(), 0u);
}

TEST(Observable, ObserverRemovedOrSettingDuringANotification) {
    pf::Observable<int> v(0);
    std::vector<std::string> log;
    pf::Observable<int>::Token second = 0;
    v.observe([&](int, int n) {
        log.push_back("first:" + std::to_string(n));
        v.removeObserver(second);
        if (n == 1) v.set(2);  // a nested change
    });
    second = v.observe([&](int, int n) { log.push_back("second:" + std::to_string(n)); });
    v.set(1);
    EXPECT_EQ(log, (std::vector<std::string>{"first:1", "first:2"}));
    EXPECT_EQ(v.get(), 2);
}

}  // namespace
