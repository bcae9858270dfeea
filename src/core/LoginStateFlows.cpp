#include "core/ProcessValue.h"
#include "core/LoginStateFlows.h"

#include "core/GlobalUtils+Member.h"
#include "core/QorvaneDatabase.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/foundation/Reset.h"
#include "platform/foundation/UserDefaults.h"
#include "platform/vendor/Analytics.h"

namespace LoginStateFlows {

namespace {

ProcessValue<std::function<void()>> photoRemoverHook;

std::function<void()>& photoRemover() { return *photoRemoverHook; }

}  // namespace

void setBackgroundPhotoRemover(std::function<void()> remover) { photoRemover() = std::move(remover); }

void clearLoginState(const std::shared_ptr<void>& sender) {
    pf::Analytics::shared().event(kLogoutEvent);
    sweepLoginState(sender);
}

void sweepLoginState(const std::shared_ptr<void>& sender) {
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
