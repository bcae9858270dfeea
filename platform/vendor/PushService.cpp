#include "platform/vendor/PushService.h"

#include "platform/controllers/Application.h"
#include "platform/foundation/Dispatch.h"
#include "platform/vendor/StandIn.h"

namespace pf {

PushService& PushService::shared() { return StandIn<PushService>::current(); }

void PushService::setup(const std::string& appKey, const std::string& channel, bool production) {
    appKey_ = appKey;
    channel_ = channel;
    production_ = production;
}

void PushService::registerForRemoteNotifications(bool badge, bool sound, bool alert, const Value& launchOptions) {
    registration_ = Registration{badge, sound, alert, launchOptions};
}

void PushService::setAlias(const std::string& alias, AliasCompletion completion) {
    aliases_.push_back(alias);
    int code = nextAliasCode_.value_or(0);
    nextAliasCode_.reset();
    dispatchMain([completion = std::move(completion), code, alias] {
        if (completion) completion(code, alias);
    });
}

void PushService::deliverDeviceToken(const std::string& token) {
    if (auto d = Application::shared().delegate()) d->didRegisterForRemoteNotifications(token);
}

void PushService::deliver(const Value& payload) { Application::shared().receiveRemoteNotification(payload); }

void PushService::open(const Value& payload) { Application::shared().openRemoteNotification(payload); }

void PushService::reset() { *this = PushService(); }

}  // namespace pf
