#include "lottery/LotteryDrawWriteViewController.h"

void LotteryDrawWriteViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    view()->accessibilityIdentifier = typeName();
}
