#pragma once
// ScoreRechargeViewController: the points top-up screen, made with the plain initialiser; the
// opener sets the recharge type, the points the member is short of (needScore) and whether the
// screen returns to its opener (isBack). The points subsystem fills in the page.
#include <string>

#include "base/BaseViewController.h"

class ScoreRechargeViewController : public BaseViewController {
public:
    // The points a member short of `shortfall` points is asked to top up: 500, or the shortfall
    // rounded up to a multiple of 500 when it is more.
    static long presetForShortfall(long shortfall);

    void viewDidLoad() override;
    void setRechargeType(long type) { rechargeType_ = type; }
    long rechargeType() const { return rechargeType_; }
    void setNeedScore(long points) { needScore_ = points; }
    long needScore() const { return needScore_; }
    void setIsBack(bool back) { isBack_ = back; }
    bool isBack() const { return isBack_; }
    std::string typeName() const override { return "ScoreRechargeViewController"; }

private:
    long rechargeType_ = 0;
    long needScore_ = 0;
    bool isBack_ = false;
};
