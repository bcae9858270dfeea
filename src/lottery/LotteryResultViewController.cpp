#include "lottery/LotteryResultViewController.h"

void LotteryResultViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    view()->accessibilityIdentifier = typeName();
}
