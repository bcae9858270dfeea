#include "lottery/LotteryDrawDetailsController.h"

#include "lottery/LotteryDetailTexts.h"

void LotteryDrawDetailsController::balanceTaken() {
    if (isbackFromchongzhi_) setCount(LotteryDetailTexts::quotient(balance(), once()));
}
