#pragma once
// CouponExchange: the exchange of points for staff flight coupons, the same wherever it runs (the
// success screen's exchange again, the welfare page's sheet through Contracts::kExchangeCoupons).
//
// run(): a cost the service gave counts its integer value as a cost (Amounts::requiredValue:
// "30000元" 30000; past the ceiling Amounts::kPastCeiling). A cost that is not above 0 is refused:
// nothing is asked or posted, and the overlay says "未查询到信息" for 1 s on the screen's
// navigation view, as the welfare page says of such a cost. Otherwise it reports
// "submit_flight_international_coupons", then
//   1. a balance (the screen's, else the kept `usertotalscore`, by its integer value) not above
//      the cost asks "您的账户积分不足" with "取消" and "立即充值", which opens the top-up for the
//      shortfall (rounded up to a multiple of 500, at least 500): a balance equal to the cost is
//      short, and so is every balance against a cost past the ceiling, which is never paid (its
//      shortfall is past the ceiling too: the top-up presets the most it holds);
//   2. without a payment password, the set-password prompt, whose "去设置" opens "设置支付密码";
//   3. password-free payments post at once; otherwise the keypad ("请输入积分支付密码") asks:
//      the right password posts, a wrong one shows "密码输入错误" (the keypad stays), "找回密码"
//      opens "找回密码".
// The post ("staffWelfare/GenerateCouponTicket") runs behind "正在加载..." on the screen's
// navigation view and belongs to the screen. A refusal turns the overlay into the service's
// message and a failure into "加载失败，请检查网络", each for 1 s; an accepted reply goes to the
// caller with the overlay still up (`overlay`), to end as the caller's exchange does.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class BaseViewController;
class ProgressOverlay;
struct ServiceReply;

namespace CouponExchange {

inline constexpr const char* kShortText = "您的账户积分不足";
inline constexpr const char* kFailureText = "加载失败，请检查网络";
inline constexpr const char* kNoCostText = "未查询到信息";

struct Exchanged {
    std::vector<std::string> couponNos;  // the coupons the service gave, in its order
    std::shared_ptr<ProgressOverlay> overlay;
};

// `balance`: the screen's own balance text (none: the kept one).
void run(BaseViewController& screen, long count, long cost, const std::optional<std::string>& balance,
         std::function<void(const Exchanged&)> exchanged);

// The welfare page's exchange: the sheet over `screen` with the coupons still available and the
// points one costs (`perScore` as a cost, `perScoreShown` as the sheet shows it: see
// ExchangeAlertView); its help opens the rules, "立即兑换" runs the exchange for the count chosen
// (the cost perScore a coupon). An accepted exchange hides the overlay at once and pushes the
// success screen: one coupon with `perScore` and the exchange-again button while a second was
// available, two with both numbers; then `done` runs.
// `balance` as for run().
void offer(BaseViewController& screen, unsigned long couponCount, long perScore, std::string perScoreShown,
           const std::optional<std::string>& balance, std::function<void()> done);

// The balance as a number: its integer value (Amounts::integerValue: "1250.555" 1250, "22999积分"
// 22999; below zero, past the ceiling or without a leading number 0).
long balanceValue(const std::string& text);

}  // namespace CouponExchange
