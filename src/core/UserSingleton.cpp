#include "core/UserSingleton.h"

#include "platform/foundation/Reset.h"

namespace {
std::mutex instanceMutex;
std::shared_ptr<UserSingleton> instance;
}  // namespace

UserSingleton::UserSingleton() : member_(std::make_shared<PCMAccountModel>()) {}

std::shared_ptr<UserSingleton> UserSingleton::sharedInstance() {
    std::lock_guard lock(instanceMutex);
    if (!instance) {
        static bool resetRegistered = false;
        if (!resetRegistered) {
            resetRegistered = true;
            pf::registerReset([] {
                std::lock_guard relock(instanceMutex);
                instance.reset();
            });
        }
        instance.reset(new UserSingleton());
    }
    return instance;
}

std::shared_ptr<PCMAccountModel> UserSingleton::member() const {
    std::lock_guard lock(mutex_);
    return member_;
}

void UserSingleton::setMember(std::shared_ptr<PCMAccountModel> member) {
    if (!member) member = std::make_shared<PCMAccountModel>();
    std::lock_guard lock(mutex_);
    member_ = std::move(member);
}

std::string UserSingleton::deviceToken() const {
    std::lock_guard lock(mutex_);
    return deviceToken_;
}

void UserSingleton::setDeviceToken(const std::string& token) {
    std::lock_guard lock(mutex_);
    deviceToken_ = token;
}
