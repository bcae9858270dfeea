#include "lottery/LotteryWebViewController.h"

void LotteryWebViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    view()->accessibilityIdentifier = typeName();
}
