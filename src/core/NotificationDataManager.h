#pragma once
// NotificationDataManager: the process-wide message state, a few facts that arrive at the
// application level and are consumed by screens:
//   wxpay_type      result label of the last WeChat Pay response (payment screens observe it);
//   string_message  "newMessage" once a push arrived while the application was in the background
//                   (the home screen observes it); never cleared;
//   numberValue     badge value of the last push (nil after creation; "0" when a message centre
//                   appears);
//   isQQInstalled   whether the QQ client was installed at start-up;
//   weChatShareWaiting  a share sent to WeChat waits for its result: the sender sets it, and a
//                   WeChat share result acts only while it is set (the result clears it).
// The observed properties are pf::Observable fields: every set() notifies the observers, also
// when the value did not change (the same "newMessage" set twice is reported twice). nil is
// std::nullopt. There is one instance: the constructor is private, sharedDataManager() creates it
// on first use under a lock. Setters and observers run on the main thread. A logout resets nothing.
//
// It also carries a notification list that nothing else in the application uses, with its file
// "notificationarray.plist" in Documents (written as JSON, the platform's property-list form).
#include <atomic>
#include <memory>
#include <optional>
#include <string>

#include "platform/foundation/Observable.h"
#include "platform/foundation/Value.h"

class NotificationDataManager {
public:
    using OptionalText = std::optional<std::string>;

    static std::shared_ptr<NotificationDataManager> sharedDataManager();
    // The notification list's file in Documents.
    static constexpr const char* kArrayFile = "notificationarray.plist";

    pf::Observable<OptionalText> wxpay_type;
    pf::Observable<OptionalText> string_message;
    pf::Observable<OptionalText> numberValue;

    bool isQQInstalled() const { return isQQInstalled_.load(); }
    void setIsQQInstalled(bool installed) { isQQInstalled_.store(installed); }
    bool weChatShareWaiting = false;

    // The label stored in wxpay_type for a WeChat payment result code: 0 "WXTYPESuccess",
    // -1 "WXTYPEErrCodeCommon", -2 "WXTYPEErrCodeUserCancel", -3 "WXTYPEErrCodeSentFail",
    // -4 "WXTYPEErrCodeAuthDeny", -5 "WXTYPEErrCodeUnsupport", any other "WXTYPEErrCodeSentFail".
    static std::string wxpayTypeForCode(int code);
    // The badge value a push delivered while active leaves in numberValue: the text of
    // "aps"."badge" when its integer value is not zero, else nil.
    static OptionalText badgeValueForPush(const pf::Value& userInfo);

    // The notification list: nil until set.
    const pf::Value& notificationArray() const { return notificationArray_; }
    void setNotificationArray(pf::Value list) { notificationArray_ = std::move(list); }
    // A copy of the list (nil when unset).
    pf::Value getBookmarkServices() const { return notificationArray_; }
    // Removes the entry at `index`; false (nothing removed) when there is none.
    bool deleteNotificationArrayWithIndex(size_t index);
    // Writes the list to Documents/"notificationarray.plist"; false when the list is nil or the
    // write failed.
    bool writeNotificationArrayToFile() const;
    static std::string notificationArrayFilePath();

    NotificationDataManager(const NotificationDataManager&) = delete;
    NotificationDataManager& operator=(const NotificationDataManager&) = delete;

private:
    NotificationDataManager() = default;

    pf::Value notificationArray_;
    std::atomic<bool> isQQInstalled_{false};
};
