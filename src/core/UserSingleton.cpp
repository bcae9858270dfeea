#include "core/UserSingleton.h"

#include "core/SharedInstance.h"

UserSingleton::UserSingleton() : member_(std::make_shared<PCMAccountModel>()) {}

std::shared_ptr<UserSingleton> UserSingleton::sharedInstance() {
    return sharedInstanceOf<UserSingleton>([] { return new UserSingleton(); });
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
