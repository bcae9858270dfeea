#include "points/ScoreRechargeViewController.h"

void ScoreRechargeViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    view()->accessibilityIdentifier = typeName();
}

long ScoreRechargeViewController::presetForShortfall(long shortfall) {
    constexpr long kStep = 500;
    if (shortfall <= kStep) return kStep;
    return (shortfall + kStep - 1) / kStep * kStep;
}
