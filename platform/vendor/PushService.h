#pragma once
// PushService: the push-notification service. Registered at launch for badge, sound and alert
// with the launch options; the system's device token is handed over to it; an alias (the device
// identifier) is set with a completion; the badge is reset; payloads reach the application
// delegate. The stand-in records all of it; tests deliver tokens and payloads.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/foundation/Value.h"

namespace pf {

class PushService {
public:
    using AliasCompletion = std::function<void(int code, const std::string& alias)>;
    struct Registration {
        bool badge = false;
        bool sound = false;
        bool alert = false;
        Value launchOptions;
    };

    virtual ~PushService() = default;
    static PushService& shared();

    virtual void setup(const std::string& appKey, const std::string& channel, bool production);
    virtual void registerForRemoteNotifications(bool badge, bool sound, bool alert, const Value& launchOptions);
    virtual void registerDeviceToken(const std::string& token) { deviceToken_ = token; }
    // The completion runs on a later turn of the main loop with code 0 (or a scripted code).
    virtual void setAlias(const std::string& alias, AliasCompletion completion);
    virtual void setBadge(long badge) { badge_ = badge; }
    virtual void resetBadge() { badge_ = 0; }
    // The application hands each payload it receives to the service.
    virtual void handleRemoteNotification(const Value& payload) { handled_.push_back(payload); }

    // --- Test controls and records ---
    const std::string& appKey() const { return appKey_; }
    const std::string& channel() const { return channel_; }
    bool isProduction() const { return production_; }
    const std::optional<Registration>& registration() const { return registration_; }
    const std::string& deviceToken() const { return deviceToken_; }
    const std::vector<std::string>& aliases() const { return aliases_; }
    long badge() const { return badge_; }
    const std::vector<Value>& handledPayloads() const { return handled_; }
    void scriptNextAliasCode(int code) { nextAliasCode_ = code; }
    // The system gives the device token to the application delegate.
    void deliverDeviceToken(const std::string& token);
    // A push arrives: Application::shared().receiveRemoteNotification(payload).
    void deliver(const Value& payload);
    // The member opens a push: Application::shared().openRemoteNotification(payload).
    void open(const Value& payload);
    virtual void reset();

private:
    std::string appKey_, channel_;
    bool production_ = false;
    std::optional<Registration> registration_;
    std::string deviceToken_;
    std::vector<std::string> aliases_;
    long badge_ = 0;
    std::vector<Value> handled_;
    std::optional<int> nextAliasCode_;
};

}  // namespace pf
