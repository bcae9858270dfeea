#include <set>
#include <thread>
#include <vector>

#include "CoreRecordsFixture.h"
#include "core/NotificationManager.h"
#include "core/UserSingleton.h"

namespace {

TEST_F(CoreRecordsTest, UserSingletonIsCreatedOnceAcrossThreadsAndAlwaysHoldsARecord) {
    std::vector<std::shared_ptr<UserSingleton>> seen(8);
    std::vector<std::thread> threads;
    for (size_t i = 0; i < seen.size(); ++i) {
        threads.emplace_back([&seen, i] { seen[i] = UserSingleton::sharedInstance(); });
    }
    for (auto& t : threads) t.join();
    EXPECT_EQ(std::set<std::shared_ptr<UserSingleton>>(seen.begin(), seen.end()).size(), 1u);

    auto holder = UserSingleton::sharedInstance();
    ASSERT_NE(holder->member(), nullptr);
    auto member = std::make_shared<PCMAccountModel>();
    member->memberId = "100234";
    holder->setMember(member);
    holder->setDeviceToken(" ");
    EXPECT_EQ(holder->member()->memberId, "100234");
    holder->setMember(nullptr);  // logout: an empty record, never none
    ASSERT_NE(holder->member(), nullptr);
    EXPECT_EQ(holder->member()->toDictionary(), pf::Value::makeDict());

    pf::resetAll();
    EXPECT_NE(UserSingleton::sharedInstance(), holder);
    EXPECT_EQ(UserSingleton::sharedInstance()->deviceToken(), "");
}

TEST_F(CoreRecordsTest, NotificationManagerIsTaskIsNilUntilSet) {
    auto manager = NotificationManager::shareManager();
    EXPECT_EQ(manager, NotificationManager::shareManager());
    EXPECT_FALSE(manager->isTask().has_value());
    EXPECT_FALSE(manager->pendingTask().has_value());
    manager->setIsTask("");  // logged in again: set, but nothing to send
    EXPECT_EQ(manager->isTask(), "");
    EXPECT_FALSE(manager->pendingTask().has_value());
    manager->setIsTask("medal");
    EXPECT_EQ(NotificationManager::shareManager()->pendingTask(), "medal");
    pf::resetAll();
    EXPECT_FALSE(NotificationManager::shareManager()->isTask().has_value());
}

}  // namespace
