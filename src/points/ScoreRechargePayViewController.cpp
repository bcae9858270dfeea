#include "points/ScoreRechargePayViewController.h"

void ScoreRechargePayViewController::fromWebHtmlWithType(int type) {
    if (!waitingForWebResult_) return;
    waitingForWebResult_ = false;
    lastWebResultType_ = type;
}
