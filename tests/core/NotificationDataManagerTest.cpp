#include <vector>

#include "CoreRecordsFixture.h"
#include "core/NotificationDataManager.h"
#include "platform/foundation/FileManager.h"

using pf::Value;

namespace {

TEST_F(CoreRecordsTest, NotificationDataManagerIsOneInstanceStartingEmpty) {
    auto manager = NotificationDataManager::sharedDataManager();
    EXPECT_EQ(manager, NotificationDataManager::sharedDataManager());
    EXPECT_FALSE(manager->wxpay_type.get().has_value());
    EXPECT_FALSE(manager->string_message.get().has_value());
    EXPECT_FALSE(manager->numberValue.get().has_value());
    EXPECT_FALSE(manager->isQQInstalled());
    EXPECT_TRUE(manager->notificationArray().isNil());

    manager->string_message.set("newMessage");
    pf::resetAll();
    EXPECT_FALSE(NotificationDataManager::sharedDataManager()->string_message.get().has_value());
}

TEST_F(CoreRecordsTest, NotificationDataManagerReportsEveryAssignmentOfTheSameValue) {
    auto manager = NotificationDataManager::sharedDataManager();
    auto screen = std::make_shared<int>(0);
    std::vector<std::string> seen;
    manager->string_message.observe(screen, [&](const auto&, const auto& now) { seen.push_back(now.value_or("nil")); });
    manager->string_message.set("newMessage");
    manager->string_message.set("newMessage");
    screen.reset();  // the observing screen is gone: nothing more is reported
    manager->string_message.set("newMessage");
    EXPECT_EQ(seen, (std::vector<std::string>{"newMessage", "newMessage"}));
}

TEST_F(CoreRecordsTest, NotificationDataManagerWeChatResultLabels) {
    const std::pair<int, const char*> cases[] = {
        {0, "WXTYPESuccess"},           {-1, "WXTYPEErrCodeCommon"},   {-2, "WXTYPEErrCodeUserCancel"},
        {-3, "WXTYPEErrCodeSentFail"},  {-4, "WXTYPEErrCodeAuthDeny"}, {-5, "WXTYPEErrCodeUnsupport"},
        {-6, "WXTYPEErrCodeSentFail"},  {1, "WXTYPEErrCodeSentFail"},
    };
    for (const auto& [code, label] : cases) EXPECT_EQ(NotificationDataManager::wxpayTypeForCode(code), label) << code;
}

TEST_F(CoreRecordsTest, NotificationDataManagerBadgeOfAPush) {
    const std::pair<const char*, std::optional<std::string>> cases[] = {
        {R"({"aps": {"badge": 3, "alert": "x"}})", "3"},
        {R"({"aps": {"badge": "5"}})", "5"},
        {R"({"aps": {"badge": 0}})", std::nullopt},
        {R"({"aps": {"alert": "x"}})", std::nullopt},
        {R"({"aps": "x"})", std::nullopt},
        // A text badge counts by its integer value, and is kept as written.
        {R"({"aps": {"badge": " 2"}})", " 2"},
        {R"({"aps": {"badge": "2条"}})", "2条"},
        {R"({"aps": {"badge": "0.9"}})", std::nullopt},
        {R"({"aps": {"badge": "+0"}})", std::nullopt},
        {R"({"aps": {"badge": "abc"}})", std::nullopt},
    };
    for (const auto& [payload, badge] : cases) {
        EXPECT_EQ(NotificationDataManager::badgeValueForPush(*Value::parseJson(payload)), badge) << payload;
    }
}

TEST_F(CoreRecordsTest, NotificationDataManagerNotificationListAndItsFile) {
    auto manager = NotificationDataManager::sharedDataManager();
    const std::string path = NotificationDataManager::notificationArrayFilePath();
    // A fresh instance has no list: nothing is written.
    EXPECT_FALSE(manager->writeNotificationArrayToFile());
    EXPECT_FALSE(pf::FileManager::exists(path));
    EXPECT_FALSE(manager->deleteNotificationArrayWithIndex(0));

    manager->setNotificationArray(Value::makeArray({"a", "b", "c"}));
    EXPECT_TRUE(manager->deleteNotificationArrayWithIndex(1));
    EXPECT_FALSE(manager->deleteNotificationArrayWithIndex(2));  // past the end: nothing removed
    Value copy = manager->getBookmarkServices();
    manager->setNotificationArray(Value::makeArray());
    EXPECT_EQ(copy, Value::makeArray({"a", "c"}));

    manager->setNotificationArray(copy);
    ASSERT_TRUE(manager->writeNotificationArrayToFile());
    auto text = pf::FileManager::readFile(path);
    ASSERT_TRUE(text);
    EXPECT_EQ(Value::parseJson(*text), copy);
}

}  // namespace
