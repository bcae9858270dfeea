#pragma once
// ExchangeSuccessViewController: "兑换成功", the staff flight coupons exchanged: a row per coupon
// with its number and the points paid (negative: 30000 reads "-30000"); the second row only with
// a second coupon. "再次兑换" (only while the member may still exchange one) opens the sheet for
// one coupon at the first coupon's points and runs the exchange (CouponExchange); once the
// service gives the coupon ("兑换成功" for 1 s) it fills the second row with the first row's
// points and the button goes. The bar's "使用规则" opens the rules. The points show by their
// integer value written out and count by it as a cost (Amounts::requiredValue: "30000.555" and
// "30000元" read "-30000" and cost 30000; "99999999999" reads "-99999999999" and, past the
// ceiling, no balance pays it: "您的账户积分不足"); points without a leading number or below zero
// show "0", and the exchange refuses them.
//
// Each appearance asks for the points balance ("score/queryScore") and keeps its display form
// for the exchange; a refused or failed query keeps the balance it had (none: the kept
// `usertotalscore` is used).
#include <memory>
#include <optional>
#include <string>

#include "base/BaseViewController.h"
#include "base/screens/PointsScreens.h"

namespace pf {
class Button;
class Label;
}  // namespace pf

class ExchangeSuccessViewController : public BaseViewController {
public:
    static constexpr const char* kTitle = "兑换成功";
    static constexpr const char* kAgainTitle = "再次兑换";
    static constexpr const char* kSecondRowId = "exchangeSecondRow";
    static constexpr const char* kFirstPointsId = "exchangeFirstPoints";  // the first coupon's points

    explicit ExchangeSuccessViewController(Routes::ExchangeSuccess coupons = {});

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

    std::string typeName() const override { return "ExchangeSuccessViewController"; }

private:
    void setData();
    void exchangeAgainAction();
    void exchanged(const std::vector<std::string>& couponNos);
    void openRules();

    Routes::ExchangeSuccess coupons_;
    std::optional<std::string> totalScore_;
    std::shared_ptr<pf::Label> exchangeCode_firstLabel_;
    std::shared_ptr<pf::Label> score_firstLabel_;
    std::shared_ptr<pf::Label> exchangeCode_secondLabel_;
    std::shared_ptr<pf::Label> score_secondLabel_;
    std::shared_ptr<pf::View> secondView_;
    std::shared_ptr<pf::Button> exchangeAgainButton_;
};
