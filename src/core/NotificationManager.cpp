#include "core/NotificationManager.h"

#include <mutex>

#include "platform/foundation/Reset.h"

namespace {
std::mutex instanceMutex;
std::shared_ptr<NotificationManager> instance;
}  // namespace

std::shared_ptr<NotificationManager> NotificationManager::shareManager() {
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
        instance.reset(new NotificationManager());
    }
    return instance;
}
