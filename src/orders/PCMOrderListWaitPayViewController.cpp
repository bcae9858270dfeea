#include "orders/PCMOrderListWaitPayViewController.h"

void PCMOrderListWaitPayViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    view()->accessibilityIdentifier = typeName();
}
