#include "flight/order/InlandFlightsDetailViewController.h"

void InlandFlightsDetailViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    view()->accessibilityIdentifier = typeName();
}
