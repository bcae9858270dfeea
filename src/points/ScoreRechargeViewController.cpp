#include "points/ScoreRechargeViewController.h"

void ScoreRechargeViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    view()->accessibilityIdentifier = typeName();
}
