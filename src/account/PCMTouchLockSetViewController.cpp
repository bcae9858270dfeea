#include "account/PCMTouchLockSetViewController.h"

void PCMTouchLockSetViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    view()->accessibilityIdentifier = typeName();
}
