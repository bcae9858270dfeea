#pragma once
// PCMPersonnelViewController: "员工主页", the welfare of a member of the group's staff, made with the
// plain initialiser and pushed by the personal centre's "员工福利" (shown to staff only).
//
// The page is one header over an empty table: "<year>年度员工福利" (the current year, "yyyy", until
// the welfare's `yearportion` gives the year before its "-"), a card with the flight benefit by
// the years of service (5 and more: 4 domestic or 2 international coupons; 1 to 4: 2 or 1; else
// none), the hotel benefit, "折算共 N 积分已发放至您的账户", and the exchange box "员工福利兑换专区"
// with three buttons:
// - "国际机票单程兑换券" (tag 100): with a year of service or more, asks for the international
//   coupons ("staffWelfare/QueryInternational" behind "正在加载..."): coupons already exchanged
//   open "兑换成功" with them; none left says "你没有国际机票兑换券"; the points a coupon costs count
//   by their integer value as a cost (Amounts::requiredValue: "30000.555" and "30000元" cost 30000),
//   and a cost of 0 (no leading number, or below zero) says "未查询到信息", as an answer that is
//   not accepted does; otherwise the points feature's exchange sheet (Contracts::kExchangeCoupons)
//   with the coupons left, the points one costs and the page's balance (a cost past the ceiling,
//   which no balance pays, is short: "您的账户积分不足"). Under a year: the alert "提示" /
//   "很抱歉，由于您的入职时间小于1年，暂时无法兑换国际机票兑换券" / "确定", and nothing is asked for.
// - "国内机票预订" (tag 101): the flight search form.
// - "澜帆酒店预订" (tag 102): the group's hotels at staff rates, checking in now for one night.
//
// The welfare ("staffWelfare/QueryWelfareTemplate") is asked for once, behind the loading view; a
// refused or failed answer shows the benefits of no years and 0 points (the points granted show as
// the service wrote them, a missing one as 0: PointsBalance::shown). Each appearance asks for the
// points balance ("score/queryScore"), which the exchange weighs by its integer value against the
// cost; a refused or failed query keeps the balance the page had (none: the kept `usertotalscore`).
#include <memory>
#include <optional>
#include <string>

#include "base/BaseViewController.h"

namespace pf {
class Button;
class Label;
class TableView;
class View;
}  // namespace pf
class PersonnelModel;
class InternationalCouponsModel;
class ProgressOverlay;

class PCMPersonnelViewController : public BaseViewController {
public:
    static constexpr const char* kTitle = "员工主页";
    static constexpr const char* kCouponTitle = "国际机票单程兑换券";
    static constexpr const char* kFlightTitle = "国内机票预订";
    static constexpr const char* kHotelTitle = "澜帆酒店预订";
    static constexpr const char* kUnderAYearText = "很抱歉，由于您的入职时间小于1年，暂时无法兑换国际机票兑换券";
    static constexpr const char* kNoCouponText = "你没有国际机票兑换券";
    static constexpr const char* kNotFoundText = "未查询到信息";
    static constexpr const char* kFailureText = "加载失败，请检查网络";
    static constexpr long kCouponTag = 100;
    static constexpr long kFlightTag = 101;
    static constexpr long kHotelTag = 102;

    PCMPersonnelViewController();
    ~PCMPersonnelViewController() override;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

    std::string typeName() const override { return "PCMPersonnelViewController"; }

private:
    void createTableViewHeaderView();
    void setValues();
    void getTotalScoreamount();
    void getTotalScore();
    void dealButton(pf::Button& button);
    void queryAirlineTicketCoupon();
    void couponsAnswered(const InternationalCouponsModel& coupons, const std::shared_ptr<ProgressOverlay>& hud);
    void showRotateView();
    void dismissRotateView();
    long workingAge() const;

    std::shared_ptr<pf::Label> titleLabel_;
    std::shared_ptr<pf::Label> flightContentLabel_;
    std::shared_ptr<pf::Label> hotelContentLabel_;
    std::shared_ptr<pf::Label> totalLabel_;
    std::shared_ptr<PersonnelModel> personnelModel_;
    std::shared_ptr<pf::View> rotateView_;
    std::optional<std::string> totalScore_;
    long perScore_ = 0;
    long couponCount_ = 0;
    std::shared_ptr<pf::TableView> tableView_;
};
