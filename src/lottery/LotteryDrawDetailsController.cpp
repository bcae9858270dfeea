#include "lottery/LotteryDrawDetailsController.h"

void LotteryDrawDetailsController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    view()->accessibilityIdentifier = typeName();
}
