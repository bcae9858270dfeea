#pragma once
// ScoreRechargeViewController: the points top-up screen, made with the plain initialiser; the
// opener sets the recharge type, the points the member is short of (needScore) and whether the
// screen returns to its opener (isBack). Opened for a result, it keeps the opener's completion:
// once a top-up is paid, toppedUp() hands ToppedUp to the opener and returns to it. The points
// subsystem fills in the page (its payment screen calls toppedUp() after a paid top-up).
#include <functional>
#include <string>

#include "base/BaseViewController.h"
#include "base/screens/PointsScreens.h"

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
    void setOnToppedUp(std::function<void(const Routes::ToppedUp&)> done) { onToppedUp_ = std::move(done); }
    // A top-up was paid: the opener hears it, then the stack returns to the opener (the screen
    // below this one).
    void toppedUp();
    std::string typeName() const override { return "ScoreRechargeViewController"; }

private:
    long rechargeType_ = 0;
    long needScore_ = 0;
    bool isBack_ = false;
    std::function<void(const Routes::ToppedUp&)> onToppedUp_;
};
