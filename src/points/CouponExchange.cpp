#include "points/CouponExchange.h"

#include <algorithm>

#include "base/BaseViewController.h"
#include "base/Contracts.h"
#include "base/Router.h"
#include "base/screens/AccountScreens.h"
#include "base/screens/PointsScreens.h"
#include "core/Amounts.h"
#include "core/ExchangedCoupon.h"
#include "core/GlobalUtils+Member.h"
#include "core/GlobalUtils+Secrets.h"
#include "core/SharedSelf.h"
#include "platform/controllers/NavigationController.h"
#include "platform/ui/Window.h"
#include "platform/vendor/Analytics.h"
#include "points/ExchangeAlertView.h"
#include "points/PCMNWE+Points.h"
#include "widgets/LotteryAlertView.h"
#include "widgets/ProgressOverlayPCM.h"

namespace CouponExchange {

namespace {

void showNavigationBar(BaseViewController& screen) {
    if (auto nav = screen.navigationController()) nav->setNavigationBarHidden(false, false);
}

void askTopUp(BaseViewController& screen, long shortfall) {
    auto prompt = LotteryAlertView::create(kShortText, "取消", "立即充值");
    std::weak_ptr<BaseViewController> weak = sharedSelf(&screen);
    prompt->setRightButtonClick([weak, shortfall] {
        auto s = weak.lock();
        if (!s) return;
        showNavigationBar(*s);
        Router::pushForReturn(*s, Routes::kScoreRechargeForShortfall, {.rechargeType = 0, .shortfall = shortfall});
    });
    if (auto window = pf::Window::keyWindow()) {
        prompt->setFrame(window->bounds());
        window->addSubview(prompt);
    }
}

// The overlay of the screen's navigation view with `text` alone, gone after 1 s.
void sayForASecond(BaseViewController& screen, const std::string& text) {
    auto nav = screen.navigationController();
    auto overlay = ProgressOverlayPCM::showMessage(text, nav ? nav->view() : screen.view());
    if (!overlay) return;
    overlay->setMode(ProgressOverlayMode::Text);
    overlay->hide(true, 1);
}

void post(BaseViewController& screen, long count, std::function<void(const Exchanged&)> exchanged) {
    auto nav = screen.navigationController();
    auto overlay = ProgressOverlayPCM::showMessage("正在加载...", nav ? nav->view() : screen.view());
    std::weak_ptr<ProgressOverlay> weakOverlay = overlay;
    screen.requests().add(PCMNWE::generateCouponTicket(
        GlobalUtils::getMemberId(), count, [weakOverlay, exchanged = std::move(exchanged)](const ServiceReply& reply) {
            auto overlay = weakOverlay.lock();
            if (reply.accepted()) {
                Exchanged result;
                for (const auto& coupon : reply.records<ExchangedCoupon>("listCouponEn")) {
                    if (coupon) result.couponNos.push_back(coupon->couponNo);
                }
                result.overlay = overlay;
                if (exchanged) exchanged(result);
                return;
            }
            if (!overlay) return;
            if (reply.handled()) {
                overlay->hide(true);
                return;
            }
            overlay->setMode(ProgressOverlayMode::Text);
            overlay->setLabelText(reply.failed() ? std::string(kFailureText) : reply.message);
            overlay->hide(true, 1);
        }));
}

void keypadFinished(BaseViewController& screen, long count, const Contracts::PayPasswordOutcome& outcome,
                    std::function<void(const Exchanged&)> exchanged) {
    using Kind = Contracts::PayPasswordOutcome::Kind;
    switch (outcome.kind) {
        case Kind::Accepted: post(screen, count, std::move(exchanged)); break;
        case Kind::Wrong: ProgressOverlayPCM::showError("密码输入错误"); break;
        case Kind::Forgotten: Router::push(screen, Routes::kSetPayPassword, {.titleName = "找回密码"}); break;
        case Kind::Closed: break;
    }
}

}  // namespace

long balanceValue(const std::string& text) { return Amounts::integerValue(text); }

void run(BaseViewController& screen, long count, long cost, const std::optional<std::string>& balance,
         std::function<void(const Exchanged&)> exchanged) {
    // A cost of no points exchanges nothing, and says why. One past the ceiling is short whatever
    // the balance: no balance counts past the ceiling.
    if (cost <= 0) return sayForASecond(screen, kNoCostText);
    pf::Analytics::shared().event("submit_flight_international_coupons");
    const long points = balanceValue(balance ? *balance : GlobalUtils::getTotalScore());
    // Only a balance above the cost exchanges: one equal to it is short. A cost past the ceiling
    // leaves a shortfall past it, whatever the balance.
    if (points <= cost) return askTopUp(screen, cost > Amounts::kCeiling ? cost : cost - points);
    std::weak_ptr<BaseViewController> weak = sharedSelf(&screen);
    if (!GlobalUtils::hasSetZhiFuPwd()) {
        Router::perform(Contracts::kSetPasswordWarn, {}, sharedSelf(&screen), [weak](const NoParams&) {
            auto s = weak.lock();
            if (!s) return;
            showNavigationBar(*s);
            Router::push(*s, Routes::kSetPayPassword, {.titleName = "设置支付密码"});
        });
        return;
    }
    if (!GlobalUtils::openOrClose()) return post(screen, count, std::move(exchanged));
    Router::perform(Contracts::kPayPasswordKeypad, Contracts::PayPassword{}, sharedSelf(&screen),
                    [weak, count, exchanged = std::move(exchanged)](const Contracts::PayPasswordOutcome& outcome) {
                        if (auto s = weak.lock()) keypadFinished(*s, count, outcome, exchanged);
                    });
}

void offer(BaseViewController& screen, unsigned long couponCount, long perScore, std::string perScoreShown,
           const std::optional<std::string>& balance, std::function<void()> done) {
    // A cost past the ceiling stays past it, and so does the cost of two.
    perScore = std::min(perScore, Amounts::kPastCeiling);
    std::weak_ptr<BaseViewController> weak = sharedSelf(&screen);
    auto help = [weak] {
        if (auto s = weak.lock()) Router::push(*s, Routes::kExchangeCouponHelp, {});
    };
    // The sheet lies in the screen's view: it holds its screen weakly, so that a screen left with
    // the sheet up goes with it.
    auto exchange = [weak, couponCount, perScore, balance, done = std::move(done)](long count) {
        auto self = weak.lock();
        if (!self) return;
        run(*self, count, perScore * count, balance,
            [weak, couponCount, perScore, done](const Exchanged& result) {
                if (result.overlay) result.overlay->hide(true);
                auto s = weak.lock();
                if (!s) return;
                const std::string score = std::to_string(perScore);
                if (result.couponNos.size() == 1) {
                    Router::push(*s, Routes::kExchangeSuccess,
                                 {.exchangeCode_first = result.couponNos.front(),
                                  .score_first = score,
                                  .hasNoExchangedCoupon = couponCount == 2});
                } else if (result.couponNos.size() == 2) {
                    Router::push(*s, Routes::kExchangeSuccess,
                                 {.exchangeCode_first = result.couponNos.front(),
                                  .score_first = score,
                                  .exchangeCode_second = result.couponNos.back(),
                                  .score_second = score});
                }
                if (done) done();
            });
    };
    ExchangeAlertView::create(couponCount, std::move(perScoreShown), help, exchange)->showInView(screen.view());
}

}  // namespace CouponExchange
