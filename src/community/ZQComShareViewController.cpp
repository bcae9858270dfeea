#include "community/ZQComShareViewController.h"

#include "base/KTBTabBarController.h"

void ZQComShareViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    view()->accessibilityIdentifier = typeName();
}

void ZQComShareViewController::backHome() {
    if (auto tab = weakLastVC.lock()) tab->gestureTap();
}
