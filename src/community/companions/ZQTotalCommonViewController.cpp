#include "community/companions/ZQTotalCommonViewController.h"

std::shared_ptr<ZQTotalCommonViewController> ZQTotalCommonViewController::create() {
    return std::make_shared<ZQTotalCommonViewController>();
}

void ZQTotalCommonViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    view()->accessibilityIdentifier = typeName();
}
