#include "core/LoginStateFlows.h"

#include "core/GlobalUtils.h"
#include "core/QorvaneDatabase.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/foundation/Reset.h"
#include "platform/foundation/UserDefaults.h"
#include "platform/vendor/Analytics.h"

namespace LoginStateFlows {

namespace {

std::function<void()>& photoRemover() {
    static std::function<void()> remover;
    static const bool registered = [] {
        pf::registerReset([] { remover = nullptr; });
        return true;
    }();
    (void)registered;
    return remover;
}

}  // namespace

void setBackgroundPhotoRemover(std::function<void()> remover) { photoRemover() = std::move(remover); }

void clearLoginState(const std::shared_ptr<void>& sender) {
    pf::Analytics::shared().event(kLogoutEvent);
    // The member's records, counters, flags and secrets; the keypad's counters stay.
    GlobalUtils::removeMemberScopedState();
    auto& defaults = pf::UserDefaults::standard();
    defaults.setBool("logintype", false);
    defaults.setBool("albumLoded", false);
    defaults.synchronize();
    if (auto& remover = photoRemover()) remover();
    QorvaneDatabase::sharedInstance()->deleteAllAlbums();
    pf::NotificationCenter::defaultCenter().post(kChangeHomeBgNotification, sender);
}

}  // namespace LoginStateFlows
