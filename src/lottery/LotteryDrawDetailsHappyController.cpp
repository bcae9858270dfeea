#include "lottery/LotteryDrawDetailsHappyController.h"

void LotteryDrawDetailsHappyController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    view()->accessibilityIdentifier = typeName();
}
