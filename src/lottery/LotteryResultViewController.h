#pragma once
// LotteryResultViewController: the member's lottery records, made with the plain initialiser;
// lookAllStr is the label of the records tab it opens ("已揭晓" for revealed draws), gameType the game
// (0 treasure draws, 1 happy draws). The lottery subsystem fills in the page.
#include <string>

#include "base/BaseViewController.h"

class LotteryResultViewController : public BaseViewController {
public:
    void viewDidLoad() override;
    void setLookAllStr(const std::string& value) { lookAllStr_ = value; }
    const std::string& lookAllStr() const { return lookAllStr_; }
    void setGameType(long value) { gameType_ = value; }
    long gameType() const { return gameType_; }
    std::string typeName() const override { return "LotteryResultViewController"; }

private:
    std::string lookAllStr_;
    long gameType_ = 0;
};
