#include "lottery/LotteryResultShowViewController.h"

void LotteryResultShowViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    view()->accessibilityIdentifier = typeName();
}
