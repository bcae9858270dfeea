#include "community/ZQComPartnerViewController.h"

#include "base/KTBTabBarController.h"

void ZQComPartnerViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    view()->accessibilityIdentifier = typeName();
}

void ZQComPartnerViewController::requestMateListDataWithPage(long page) { pages_.push_back(page); }

void ZQComPartnerViewController::backHome() {
    if (auto tab = weakLastVC.lock()) tab->gestureTap();
}
