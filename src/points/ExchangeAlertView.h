#pragma once
// ExchangeAlertView: the sheet that exchanges points for staff flight coupons ("选择兑换数量").
// A white 270 × 245 card centred over the host, the mascot above it, the title with the help
// button ("exchange_help_bt") at its right end, the counts "1张" and "2张" either side of a line
// ("1张" disabled without coupons, "2张" with fewer than two), the summary strip
// ("国际机票单程兑换券呢" with "x1"/"x2", "积分" with the cost as a signed number, -perScore a
// coupon, however many digits it has) and the buttons "立即兑换" and "取消兑换". "1张" is chosen at
// first. `perScore` is the points one coupon costs written out (Amounts::shownIntegerValue); an empty
// one, a cost whose figure the opener does not have, shows no cost.
//
// The help button runs its block and leaves the sheet up; "立即兑换" runs the exchange block with
// the count chosen, then the sheet goes; "取消兑换" only closes it. Nothing else closes it.
#include <functional>
#include <memory>
#include <string>

#include "platform/ui/View.h"

namespace pf {
class Button;
class ImageView;
class Label;
}  // namespace pf

class ExchangeAlertView : public pf::View {
public:
    static constexpr double kCardWidth = 270;
    static constexpr double kCardHeight = 245;
    static constexpr const char* kExchangeTitle = "立即兑换";
    static constexpr const char* kCancelTitle = "取消兑换";
    static constexpr const char* kHelpId = "exchangeHelp";
    static constexpr const char* kCostId = "exchangeCost";  // the cost of the count chosen

    // initWithCouponCount:perScore:help:exchangeHandle:
    static std::shared_ptr<ExchangeAlertView> create(unsigned long couponCount, std::string perScore,
                                                     std::function<void()> help,
                                                     std::function<void(long count)> exchangeHandle);

    // Covers the host's bounds and brings the card in.
    void showInView(const std::shared_ptr<pf::View>& host);
    // Takes the card out, then removes the sheet (its exchange block goes with it).
    void dismiss();

    void layoutSubviews() override;
    std::string typeName() const override { return "ExchangeAlertView"; }

    ExchangeAlertView(unsigned long couponCount, std::string perScore);

private:
    void setup();
    void choose(long count);
    void button1Action();
    void button2Action();
    void helpButtonAction();
    void exchangeButtonAction();
    void cancelAction();

    unsigned long couponCount_ = 0;
    std::string perScore_;
    long chosen_ = 0;
    std::function<void()> helpHandle_;
    std::function<void(long)> exchangeHandle_;
    std::shared_ptr<pf::View> contentView_;
    std::shared_ptr<pf::Button> button1_;
    std::shared_ptr<pf::Button> button2_;
    std::shared_ptr<pf::Label> countLabel_;
    std::shared_ptr<pf::Label> scoreLabel_;
};
