#include "core/NotificationManager.h"

#include "core/SharedInstance.h"

std::shared_ptr<NotificationManager> NotificationManager::shareManager() {
    return sharedInstanceOf<NotificationManager>([] { return new NotificationManager(); });
}
