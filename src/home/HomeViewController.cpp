#include "home/HomeViewController.h"

#include "app/LoginStateFlows.h"
#include "core/AppSettings.h"
#include "core/GlobalUtils.h"
#include "core/NotificationManager.h"
#include "core/PCMNWE.h"
#include "core/ZqvNetAPIClient.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/foundation/UserDefaults.h"

HomeViewController::HomeViewController() = default;
HomeViewController::~HomeViewController() = default;

void HomeViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    view()->accessibilityIdentifier = typeName();
    auto self = std::static_pointer_cast<HomeViewController>(shared_from_this());
    auto& center = pf::NotificationCenter::defaultCenter();
    center.addObserver(self, ZqvNetAPIClient::kOutOfLogin, &HomeViewController::performOutOfLogin);
    center.addObserver(self, ZqvNetAPIClient::kSinglePointOfLogin, &HomeViewController::performSinglePointOfLogin);
    center.addObserver(self, LoginStateFlows::kAuroraNews, &HomeViewController::performAuroraNews);
    finishPendingLogout();
}

void HomeViewController::performOutOfLogin(const pf::Notification&) {
    forcedLogout(LoginStateFlows::kReasonExpired, true);
}

void HomeViewController::performSinglePointOfLogin(const pf::Notification&) {
    forcedLogout(LoginStateFlows::kReasonOtherDevice, false);
}

void HomeViewController::performAuroraNews(const pf::Notification&) {
    forcedLogout(LoginStateFlows::kReasonPush, false);
}

void HomeViewController::forcedLogout(const char* reason, bool removeScore) {
    auto& defaults = pf::UserDefaults::standard();
    defaults.removeObjectForKey(GlobalUtils::kMemberIdKey);
    if (removeScore) defaults.removeObjectForKey(GlobalUtils::kTotalScoreKey);
    defaults.synchronize();
    NotificationManager::shareManager()->setIsTask(std::string(reason));
    LoginStateFlows::rebuildRoot();
}

void HomeViewController::finishPendingLogout() {
    const auto& task = NotificationManager::shareManager()->isTask();
    if (!task) return;
    if (*task == LoginStateFlows::kReasonExpired) {
        onExitAction();
    } else if (*task == LoginStateFlows::kReasonOtherDevice || *task == LoginStateFlows::kReasonPush) {
        singlePointOfLogin();
    }
}

void HomeViewController::singlePointOfLogin() {
    pf::Value fields = pf::Value::makeDict({{"membe_no", GlobalUtils::getMemberId()},
                                            {"mobile", GlobalUtils::getMobile()},
                                            {"dvId", GlobalUtils::deviceIdentifier()}});
    std::weak_ptr<HomeViewController> weak = std::static_pointer_cast<HomeViewController>(shared_from_this());
    ZqvNetAPIClient::postRequestWithUrl(
        AppSettings::shared().mainBase() + LoginStateFlows::kLogoutPath, fields,
        [weak](const pf::Value& reply) {
            auto self = weak.lock();
            auto code = PCMNWE::resultCode(reply);
            if (self && code && *code == "1000") self->onExitAction();
        },
        nullptr);
}

void HomeViewController::onExitAction() {
    LoginStateFlows::clearLoginState(shared_from_this());
    // While the pane is being set up it is not in a stack yet: nothing to return to.
    if (auto nav = navigationController()) {
        LoginStateFlows::returnToContainer(nav, 1, false, false);
    }
    const auto& task = NotificationManager::shareManager()->isTask();
    if (task && (*task == LoginStateFlows::kReasonOtherDevice || *task == LoginStateFlows::kReasonPush)) {
        auto alert = pf::AlertView::create("提示", LoginStateFlows::kOtherDeviceMessage, weakAlertDelegate(), "确认");
        alert->tag = kOtherDeviceAlertTag;
        alert->show();
    }
}

void HomeViewController::clickedButtonAtIndex(pf::AlertView& alert, long index) {
    if (alert.tag == kOtherDeviceAlertTag) {
        if (index == 0) showLoginView();
        return;
    }
    BaseViewController::clickedButtonAtIndex(alert, index);
}

void HomeViewController::showLoginView() { ++loginViewRequests_; }
