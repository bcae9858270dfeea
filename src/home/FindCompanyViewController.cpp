#include "home/FindCompanyViewController.h"

void FindCompanyViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    view()->accessibilityIdentifier = typeName();
}
