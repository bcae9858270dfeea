#include "points/ExchangeSuccessViewController.h"

#include "base/Router.h"
#include "core/Amounts.h"
#include "core/GlobalUtils+Member.h"
#include "core/PCMAccountScoreModel.h"
#include "core/PCMNWE+Payment.h"
#include "core/PointsBalance.h"
#include "core/SharedSelf.h"
#include "platform/controllers/BarButtonItem.h"
#include "platform/controllers/NavigationItem.h"
#include "platform/controllers/Screen.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/vendor/Analytics.h"
#include "points/CouponExchange.h"
#include "points/ExchangeAlertView.h"
#include "points/PointsFigures.h"
#include "widgets/ProgressOverlay.h"

namespace {

const pf::Color kBarRed = pf::Color::rgb255(240, 60, 70);

// "-30000" for "30000": the points paid, as the member's balance moved, by their integer value
// written out ("30000.555" and "30000元" paid 30000, "99999999999" as it is; points without a
// leading number, or below zero, show "0").
std::string paid(const std::string& score) { return PointsFigures::negated(Amounts::shownIntegerValue(score)); }

// One coupon's row: the caption, the number and the points.
std::shared_ptr<pf::View> couponRow(double y, std::shared_ptr<pf::Label>& code, std::shared_ptr<pf::Label>& score) {
    const double w = pf::Screen::main().bounds().size.width;
    auto row = std::make_shared<pf::View>(pf::Rect(10, y, w - 20, 80));
    row->backgroundColor = pf::Color::white();
    row->layer().cornerRadius = 5;
    auto caption = std::make_shared<pf::Label>(pf::Rect(15, 10, w - 50, 20));
    caption->setText("国际机票单程兑换券");
    caption->setFont(pf::Font::boldSystem(15));
    caption->setTextColor(pf::Color::hex(0x1a1a1a));
    row->addSubview(caption);
    code = std::make_shared<pf::Label>(pf::Rect(15, 45, w - 160, 20));
    code->setFont(pf::Font::system(14));
    code->setTextColor(pf::Color::hex(0x666666));
    row->addSubview(code);
    score = std::make_shared<pf::Label>(pf::Rect(w - 140, 45, 105, 20));
    score->setFont(pf::Font::boldSystem(14));
    score->setTextColor(pf::Color::hex(0x0483bd));
    score->setTextAlignment(pf::TextAlignment::Right);
    row->addSubview(score);
    return row;
}

}  // namespace

ExchangeSuccessViewController::ExchangeSuccessViewController(Routes::ExchangeSuccess coupons)
    : coupons_(std::move(coupons)) {}

void ExchangeSuccessViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    view()->accessibilityIdentifier = typeName();
    edgesForExtendedLayout = pf::RectEdge::None;
    view()->backgroundColor = pf::Color::hex(0xefeff4);
    pf::Analytics::shared().event("international_coupons_list");
    setTitle(kTitle);
    auto first = couponRow(15, exchangeCode_firstLabel_, score_firstLabel_);
    score_firstLabel_->accessibilityIdentifier = kFirstPointsId;
    view()->addSubview(first);
    secondView_ = couponRow(105, exchangeCode_secondLabel_, score_secondLabel_);
    secondView_->accessibilityIdentifier = kSecondRowId;
    view()->addSubview(secondView_);
    const double w = pf::Screen::main().bounds().size.width;
    exchangeAgainButton_ = std::make_shared<pf::Button>(pf::Rect(20, 205, w - 40, 44));
    exchangeAgainButton_->backgroundColor = pf::Color::hex(0xfa4364);
    exchangeAgainButton_->setTitle(kAgainTitle, pf::ControlState::Normal);
    exchangeAgainButton_->setTitleColor(pf::Color::white(), pf::ControlState::Normal);
    exchangeAgainButton_->layer().cornerRadius = 5;
    exchangeAgainButton_->addTarget(sharedSelf(this), &ExchangeSuccessViewController::exchangeAgainAction,
                                    pf::ControlEvents::TouchUpInside);
    view()->addSubview(exchangeAgainButton_);

    std::weak_ptr<ExchangeSuccessViewController> weak = sharedSelf(this);
    auto rules = pf::BarButtonItem::withTitle("使用规则", [weak](pf::BarButtonItem&) {
        if (auto s = weak.lock()) s->openRules();
    });
    rules->setTintColor(kBarRed);
    navigationItem()->setRightBarButtonItem(rules);
    setData();
}

void ExchangeSuccessViewController::viewWillAppear(bool animated) {
    BaseViewController::viewWillAppear(animated);
    std::weak_ptr<ExchangeSuccessViewController> weak = sharedSelf(this);
    requests().add(PCMNWE::queryScore(GlobalUtils::getMemberId(), [weak](const ServiceReply& reply) {
        auto s = weak.lock();
        auto account = s && reply.accepted() ? reply.record<PCMAccountScoreModel>() : nullptr;
        if (account) s->totalScore_ = PointsBalance::shown(pf::Value(account->usable_score));
    }));
}

void ExchangeSuccessViewController::setData() {
    exchangeCode_firstLabel_->setText(coupons_.exchangeCode_first);
    score_firstLabel_->setText(paid(coupons_.score_first));
    exchangeAgainButton_->hidden = !coupons_.hasNoExchangedCoupon;
    const bool second = !coupons_.exchangeCode_second.empty() && !coupons_.score_second.empty();
    secondView_->hidden = !second;
    if (!second) return;
    exchangeCode_secondLabel_->setText(coupons_.exchangeCode_second);
    score_secondLabel_->setText(paid(coupons_.score_second));
}

void ExchangeSuccessViewController::openRules() { Router::push(*this, Routes::kExchangeCouponHelp, {}); }

void ExchangeSuccessViewController::exchangeAgainAction() {
    // The cost is the first coupon's points as the row shows them; one of 0 is none, which the
    // exchange refuses, and one past the ceiling no balance pays (CouponExchange::run).
    const long perScore = Amounts::requiredValue(coupons_.score_first);
    std::weak_ptr<ExchangeSuccessViewController> weak = sharedSelf(this);
    auto help = [weak] {
        if (auto s = weak.lock()) s->openRules();
    };
    auto exchange = [weak, perScore](long) {
        auto self = weak.lock();
        if (!self) return;
        CouponExchange::run(*self, 1, perScore, self->totalScore_, [weak](const CouponExchange::Exchanged& result) {
            if (result.overlay) {
                result.overlay->setMode(ProgressOverlayMode::Text);
                result.overlay->setLabelText("兑换成功");
                result.overlay->hide(true, 1);
            }
            if (auto s = weak.lock()) s->exchanged(result.couponNos);
        });
    };
    ExchangeAlertView::create(1, Amounts::shownIntegerValue(coupons_.score_first), help, exchange)->showInView(view());
}

void ExchangeSuccessViewController::exchanged(const std::vector<std::string>& couponNos) {
    if (couponNos.size() == 1) {
        coupons_.exchangeCode_second = couponNos.front();
    } else if (couponNos.size() == 2) {
        coupons_.exchangeCode_first = couponNos.front();
        coupons_.exchangeCode_second = couponNos.back();
    } else {
        return;
    }
    coupons_.score_second = coupons_.score_first;
    coupons_.hasNoExchangedCoupon = false;
    setData();
}
