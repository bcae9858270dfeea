#pragma once
// UserSingleton: the process-wide holder of the current member record and the push device token.
// The member storage refreshes the record whenever it saves, reads or deletes the member. The
// record is never null: before anything is stored, and after a logout, it is an empty record.
// Created once, on first use, under a lock; the accessors may be called from any thread.
#include <memory>
#include <mutex>
#include <string>

#include "core/PCMAccountModel.h"

class UserSingleton {
public:
    static std::shared_ptr<UserSingleton> sharedInstance();

    std::shared_ptr<PCMAccountModel> member() const;
    // nullptr stores an empty record.
    void setMember(std::shared_ptr<PCMAccountModel> member);

    std::string deviceToken() const;
    void setDeviceToken(const std::string& token);

    UserSingleton(const UserSingleton&) = delete;
    UserSingleton& operator=(const UserSingleton&) = delete;

private:
    UserSingleton();

    mutable std::mutex mutex_;
    std::shared_ptr<PCMAccountModel> member_;
    std::string deviceToken_;
};
