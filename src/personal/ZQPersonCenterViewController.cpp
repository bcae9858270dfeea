#include "personal/ZQPersonCenterViewController.h"

#include "base/KTBTabBarController.h"

void ZQPersonCenterViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    view()->accessibilityIdentifier = typeName();
}

void ZQPersonCenterViewController::backHome() {
    if (auto tab = weakLastVC.lock()) {
        tab->gestureTap();
        return;
    }
    BaseViewController::backHome();
}
