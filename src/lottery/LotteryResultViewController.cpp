#include "lottery/LotteryResultViewController.h"

#include "core/GlobalUtils+Member.h"
#include "platform/vendor/Analytics.h"

std::string LotteryResultViewController::memberId() const { return GlobalUtils::getMemberId(); }

void LotteryResultViewController::openFirstTab() {
    pf::Analytics::shared().event(gameType_ == 1 ? "points_lottery_lotto_list" : "lottery_lotto_list");
    selectRevealedAtStart();
}
