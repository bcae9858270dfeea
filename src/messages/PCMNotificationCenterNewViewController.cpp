#include "messages/PCMNotificationCenterNewViewController.h"

#include "platform/controllers/NavigationController.h"
#include "platform/foundation/UserDefaults.h"

void PCMNotificationCenterNewViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    view()->accessibilityIdentifier = typeName();
}

void PCMNotificationCenterNewViewController::viewWillAppear(bool animated) {
    BaseViewController::viewWillAppear(animated);
    if (auto nav = navigationController()) nav->setNavigationBarHidden(false, animated);
    auto title = pf::UserDefaults::standard().stringForKey("messageTitle");
    setTitle(title && !title->empty() ? *title : kDefaultTitle);
}

void PCMNotificationCenterNewViewController::backHome() {
    if (auto nav = navigationController()) nav->popViewController(false);
}
