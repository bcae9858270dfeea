#pragma once
// LotteryResultViewController: the member's own lottery records ("中奖查询"), made with the plain
// initialiser; gameType the game (0 treasure draws, 1 happy draws). lookAllStr, the label its
// opener gives ("查看全部", "已揭晓"…), is kept: the screen always opens on "已揭晓". The tab left
// waits for the reply of the tab chosen before it can be chosen again.
#include <string>

#include "lottery/LotteryRecordsScreen.h"

class LotteryResultViewController : public LotteryRecordsScreen {
public:
    LotteryResultViewController() : LotteryRecordsScreen({.title = "中奖查询"}) {}

    void setLookAllStr(const std::string& value) { lookAllStr_ = value; }
    void setGameType(long value) { gameType_ = value; }
    std::string typeName() const override { return "LotteryResultViewController"; }

protected:
    long game() const override { return gameType_; }
    std::string memberId() const override;
    void openFirstTab() override;

private:
    std::string lookAllStr_;
    long gameType_ = 0;
};
