// The draw detail screens' count and joining: the count field's bounds, the joins and their
// confirmation, the balance and the delivery check, and the keyboard over the bottom bar.
#include "lottery/LotteryDetailScreen.h"

#include <algorithm>

#include "base/Contracts.h"
#include "base/Router.h"
#include "base/screens/CommonInfoScreens.h"
#include "base/screens/FriendsScreens.h"
#include "base/screens/PointsScreens.h"
#include "core/Amounts.h"
#include "core/AppSettings.h"
#include "core/DisplayHelpers.h"
#include "core/GlobalUtils+Member.h"
#include "core/NotificationManager.h"
#include "core/PCMAccountScoreModel.h"
#include "core/PCMNWE+DrawDetail.h"
#include "core/PCMNWE+Payment.h"
#include "core/SharedSelf.h"
#include "lottery/LotteryCountdown.h"
#include "lottery/LotteryDetailTexts.h"
#include "lottery/LotteryDetailsModel.h"
#include "lottery/LotteryDrawModel.h"
#include "lottery/LotteryTipAlertView.h"
#include "lottery/PCMNWE+Lottery.h"
#include "platform/controllers/Application.h"
#include "platform/controllers/BarButtonItem.h"
#include "platform/controllers/NavigationController.h"
#include "platform/controllers/NavigationItem.h"
#include "platform/controllers/Screen.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/foundation/UserDefaults.h"
#include "platform/ui/Animation.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Keyboard.h"
#include "platform/ui/Label.h"
#include "platform/ui/TapGestureRecognizer.h"
#include "platform/ui/Window.h"
#include "platform/vendor/Analytics.h"
#include "platform/vendor/ImageLoader.h"
#include "widgets/EScrollerView.h"
#include "widgets/LotteryAlertView.h"
#include "widgets/ProgressOverlayPCM.h"
#include "widgets/ViewLoading.h"

using LotteryDetailTexts::decimal;
using LotteryDetailTexts::quotient;

// ---- The count

int64_t LotteryDetailScreen::count() const { return Amounts::leadingInteger(bottomTextFiled_->text()); }

void LotteryDetailScreen::setCount(int64_t value) { setCountText(decimal(value)); }

void LotteryDetailScreen::setCountText(const std::string& integer) {
    bottomTextFiled_->setText(Amounts::integerText(integer));
    minsBtn_->setImage(pf::Image::named(kMinusImage), pf::ControlState::Normal);
}

int64_t LotteryDetailScreen::balance() const { return Amounts::integerValue(totalScore_); }

int64_t LotteryDetailScreen::once() const { return LotteryDetailTexts::pointsOfOne(onceIntegral_); }

int64_t LotteryDetailScreen::cost() const { return LotteryDetailTexts::joinCost(count(), once()); }

std::string LotteryDetailScreen::countType() const { return kind_ == Kind::TimeAndCount ? "2" : "0"; }

int64_t LotteryDetailScreen::remainingByPoints() const {
    if (!currentmodel_) return 0;
    return LotteryDetailTexts::openByPoints(currentmodel_->integral, currentmodel_->gatherIntegral, once());
}

int64_t LotteryDetailScreen::balanceInParticipations() const { return quotient(balance(), once()); }

void LotteryDetailScreen::shortage(int64_t missing) {
    showLotteryAlertViewWithNowNeedScore(missing);
    const int64_t affordable = balanceInParticipations();
    setCount(affordable == 0 ? 1 : affordable);
}

void LotteryDetailScreen::addScore() {
    // A typed count as large as a count holds stays as it is rather than wrap round.
    const int64_t typed = count();
    setCount(Amounts::clampedSum(typed, 1));
    if (currentmodel_ && currentmodel_->type == countType()) {
        const int64_t remaining = remainingByPoints();
        if (count() > remaining) {
            view()->endEditing(true);
            if (isUseScore_) {
                oneButtonAlert(kTooMany);
                setCount(remaining);
            }
            return;
        }
    }
    const int64_t spent = cost();
    const bool fails = (balance() <= 0 && bottomTextFiled_->text() != "0") || spent > balance();
    if (!fails) return;
    view()->endEditing(true);
    if (isUseScore_) shortage(spent - balance());
}

void LotteryDetailScreen::miuScore() {
    setCount(count() >= 2 ? count() - 1 : 0);
    const int64_t spent = cost();
    if (balance() <= 0 && bottomTextFiled_->text() != "0") {
        view()->endEditing(true);
        if (isUseScore_) shortage(spent - balance());
        return;
    }
    if (spent > balance()) view()->endEditing(true);
    if (count() > 0) return;
    view()->endEditing(true);
    if (isUseScore_) {
        oneButtonAlert(kAtLeastOne);
        setCount(1);
    }
}

void LotteryDetailScreen::checkTextFieldValues() {
    if (status_ == 0 || !currentmodel_ || currentmodel_->onceIntegral.empty() || isOutCurrent_) return;
    if (currentmodel_->type == countType()) {
        const int64_t remaining = remainingByPoints();
        if (remaining < count()) {
            oneButtonAlert(kTooMany);
            setCount(remaining);
            return;
        }
    }
    const int64_t spent = cost();
    if (spent > balance()) {
        shortage(spent - balance());
        return;
    }
    if (count() <= 0) {
        oneButtonAlert(kAtLeastOne);
        setCount(1);
    }
}

// ---- Joining

void LotteryDetailScreen::partInDraw() {
    if (kind_ == Kind::Count) pf::Analytics::shared().event("submit_lottery");
    if (kind_ == Kind::Happy) pf::Analytics::shared().event("submit_points_lottery");
    isChangeFrame_ = true;
    if (!checkJoinState() && status_ != 0) {
        oneButtonAlert("游戏已结束，请刷新游戏");
        // Disarmed, so that closing the keyboard does not join after all.
        isChangeFrame_ = false;
        view()->endEditing(true);
        return;
    }
    view()->endEditing(true);
    if (isUseScore_) useScore();
}

void LotteryDetailScreen::useScore() {
    if (status_ == 0) return;
    if (!GlobalUtils::isUserLogin()) {
        // The join names the member: nobody logged in, the login comes first.
        isUseScore_ = true;
        askLogin();
        return;
    }
    // A participation whose cost reads 0 ("0", "0.60", "-10", "0.0000002", no text) is not joined at
    // any count: nothing is asked and nothing spent, and the member is told so.
    if (once() <= 0) {
        oneButtonAlert(kCannotJoin);
        isUseScore_ = true;
        return;
    }
    if (currentmodel_ && currentmodel_->type == countType()) {
        const int64_t remaining = Amounts::leadingInteger(currentmodel_->gameSurplusPersonCout);
        if (remaining < count()) {
            oneButtonAlert(kTooMany);
            // As many as the draw says, never a long's limit it did not write.
            setCountText(currentmodel_->gameSurplusPersonCout);
            isUseScore_ = true;
            return;
        }
    }
    const int64_t spent = cost();
    if (balance() < spent) {
        shortage(spent - balance());
    } else if (count() > 0) {
        const std::string points = decimal(spent);
        auto card = LotteryTipAlertView::create(LotteryDetailTexts::joinConfirmation(points), "取消", "确定");
        card->setLeftButtonClick([] {});
        std::weak_ptr<LotteryDetailScreen> weak = sharedSelf(this);
        card->setRightButtonClick([weak, points] {
            if (auto s = weak.lock()) s->useScoreToGame(points);
        });
        if (auto key = pf::Window::keyWindow()) key->addSubview(card);
    } else {
        oneButtonAlert(kAtLeastOne);
        setCount(1);
    }
    isUseScore_ = true;
}

void LotteryDetailScreen::askLogin() {
    std::weak_ptr<LotteryDetailScreen> weak = sharedSelf(this);
    Router::perform(Contracts::kLogin, {}, sharedSelf(this), [weak](const Contracts::LoggedIn&) {
        if (auto s = weak.lock()) s->httpRequest();
    });
}

void LotteryDetailScreen::useScoreToGame(const std::string& points) {
    ProgressOverlayPCM::showMessagePCM(kJoining);
    PCMNWE::DrawJoin join{.gameId = gameId_,
                          .memberId = GlobalUtils::getMemberId(),
                          .intoIntegral = points,
                          .type = currentmodel_ ? currentmodel_->type : std::string(),
                          .isTask = NotificationManager::shareManager()->pendingTask()};
    if (!tokenCodeStr_.empty()) join.tokenCode = tokenCodeStr_;
    std::weak_ptr<LotteryDetailScreen> weak = sharedSelf(this);
    auto handler = [weak](const ServiceReply& reply) {
        if (auto s = weak.lock()) s->joinReplied(reply);
    };
    requests().add(kind_ == Kind::Happy ? PCMNWE::addScoreGame(join, std::move(handler))
                                        : PCMNWE::addGameStob(join, std::move(handler)));
}

void LotteryDetailScreen::joinReplied(const ServiceReply& reply) {
    if (reply.failed() || reply.handled()) {
        ProgressOverlayPCM::hideHUDPCM();
        return;
    }
    if (reply.accepted()) {
        // The busy overlay stays until the quiet reload ends.
        isOrNo_ = true;
        isJoin_ = true;
        httpRequest();
        setCount(1);
        return;
    }
    ProgressOverlayPCM::hideHUDPCM();
    std::weak_ptr<LotteryDetailScreen> weak = sharedSelf(this);
    showAlertViewWithTitle("提示", reply.message, "确定", {}, [weak](long) {
        if (auto s = weak.lock()) s->lowerToRemaining();
    });
    if (reply.code == kDrawFullCode) {
        isJoin_ = true;
        isOrNo_ = false;
        httpRequest();
        if (isTreasure()) resquestSortData();
        resquestInitData();
    }
}

void LotteryDetailScreen::lowerToRemaining() {
    if (kind_ == Kind::Happy) return;
    const int64_t remaining = remainingByPoints();
    if (remaining < count()) setCount(remaining);
}

void LotteryDetailScreen::tipAlert() {
    if (kind_ == Kind::Happy) {
        ProgressOverlayPCM::hideHUDPCM();
        resquestInitData();
        oneButtonAlert(kJoined);
        return;
    }
    restartCount();
    resquestSortData();
    resquestInitData();
    ProgressOverlayPCM::hideHUDPCM();
    if (!isEffectiveAddress_) {
        oneButtonAlert(kJoined);
        return;
    }
    std::weak_ptr<LotteryDetailScreen> weak = sharedSelf(this);
    showAlertViewWithTitle("提示", kJoinedCompleteAddress, std::vector<std::string>{"确定"}, "取消", [weak](long index) {
        auto s = weak.lock();
        if (!s || index != 1) return;
        auto nav = s->navigationController();
        if (!nav) return;
        // Back to the address list when the stack holds one, then a new one on top.
        Router::popToReturnPoint(*s, {Routes::kReturnAddressList});
        if (auto list = Router::screen(Routes::kAddressList)) nav->pushViewController(list, true);
    });
}

void LotteryDetailScreen::showLotteryAlertViewWithNowNeedScore(int64_t missing) {
    auto prompt = LotteryAlertView::create(kShortOfPoints, kInvite, kTopUp);
    std::weak_ptr<LotteryDetailScreen> weak = sharedSelf(this);
    prompt->setRightButtonClick([weak, missing] {
        auto s = weak.lock();
        if (!s) return;
        Router::pushForReturn(*s, Routes::kScoreRechargeForDraw, {.rechargeType = 0, .shortfall = long(missing)},
                              [weak](const NoParams&) {
                                  if (auto back = weak.lock()) back->backFromTopUp();
                              });
    });
    prompt->setLeftButtonClick([weak] {
        if (auto s = weak.lock()) Router::push(*s, Routes::kInviteFriends, {});
    });
    if (auto key = pf::Window::keyWindow()) key->addSubview(prompt);
}

void LotteryDetailScreen::oneButtonAlert(const std::string& message) {
    showAlertViewWithTitle("提示", message, "确定", {}, nullptr);
}

// ---- The balance and the delivery information

void LotteryDetailScreen::getTotalScore() {
    std::weak_ptr<LotteryDetailScreen> weak = sharedSelf(this);
    requests().add(PCMNWE::queryScore(GlobalUtils::getMemberId(), [weak](const ServiceReply& reply) {
        if (auto s = weak.lock()) s->balanceReplied(reply);
    }));
}

void LotteryDetailScreen::balanceReplied(const ServiceReply& reply) {
    auto& defaults = pf::UserDefaults::standard();
    if (reply.accepted()) {
        auto account = reply.record<PCMAccountScoreModel>();
        const std::string usable = account ? account->usable_score : std::string();
        if (!usable.empty()) {
            defaults.setString(GlobalUtils::kTotalScoreKey, usable);
            defaults.synchronize();
        }
        totalScore_ = usable.empty() ? "0" : DisplayHelpers::zeroIfNullText(pf::Value(usable));
        if (count() < once()) setCount(1);
        balanceTaken();
        return;
    }
    if (reply.failed()) {
        if (kind_ == Kind::Happy) return;
        if (kind_ == Kind::TimeAndCount) ViewLoading::endLoading(view());
        totalScore_ = GlobalUtils::getTotalScore();
        return;
    }
    if (kind_ == Kind::Happy) {
        setCount(1);
        return;
    }
    setCount(0);
    totalScore_ = GlobalUtils::getTotalScore();
}

void LotteryDetailScreen::getVerification() {
    std::weak_ptr<LotteryDetailScreen> weak = sharedSelf(this);
    requests().add(PCMNWE::getMemberScore(GlobalUtils::getMemberId(), [weak](const ServiceReply& reply) {
        auto s = weak.lock();
        if (!s || !reply.accepted()) return;
        s->isEffectiveAddress_ = false;
        const auto code = PCMNWE::deliveryCheckCode(reply);
        if (!code) {
            s->showAlertViewWithTitle("提示", kCheckNetwork, "确定", {}, nullptr);
        } else if (*code == "2") {
            s->isEffectiveAddress_ = true;
        }
    }));
}

// ---- The keyboard

void LotteryDetailScreen::keyboardWillShow(const pf::Value& userInfo) {
    isUseScore_ = false;
    moveInputBarWithKeyboardHeight(pf::Keyboard::rectFromValue(userInfo[pf::Keyboard::kFrameEndKey]).height(),
                                   userInfo[pf::Keyboard::kAnimationDurationKey].toDouble());
}

void LotteryDetailScreen::keyboardWillHide(const pf::Value& userInfo) {
    isUseScore_ = false;
    moveInputBarWithKeyboardHeight(0, userInfo[pf::Keyboard::kAnimationDurationKey].toDouble());
}

void LotteryDetailScreen::moveInputBarWithKeyboardHeight(double height, double duration) {
    std::weak_ptr<LotteryDetailScreen> weak = sharedSelf(this);
    pf::animate(
        duration,
        [weak, height] {
            auto s = weak.lock();
            if (!s) return;
            const double viewHeight = pf::Screen::main().bounds().height() - 64;
            const pf::Rect bar = s->butomView_->frame();
            s->butomView_->setFrame(pf::Rect(bar.minX(), viewHeight - s->barHeight_ - height, bar.width(), bar.height()));
            s->view()->layoutIfNeeded();
        },
        [weak, height](bool) {
            auto s = weak.lock();
            if (!s || height != 0) return;
            if (s->isChangeFrame_) {
                s->useScore();
                s->isChangeFrame_ = false;
            } else {
                if (!s->isUseScore_) s->checkTextFieldValues();
                s->isUseScore_ = true;
            }
        });
}
