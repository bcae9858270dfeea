#include "community/ZQTrendsDetailViewController.h"

void ZQTrendsDetailViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    view()->accessibilityIdentifier = typeName();
}
