#include "lottery/LotteryDrawViewController.h"

void LotteryDrawViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    view()->accessibilityIdentifier = typeName();
}
