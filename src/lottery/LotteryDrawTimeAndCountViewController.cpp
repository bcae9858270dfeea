#include "lottery/LotteryDrawTimeAndCountViewController.h"

#include "core/Amounts.h"
#include "core/SharedSelf.h"
#include "lottery/LotteryDetailTexts.h"
#include "lottery/LotteryDetailsModel.h"
#include "lottery/LotteryMemberBox.h"
#include "lottery/TimeAndCoutnTableViewCell.h"
#include "platform/foundation/Clock.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/foundation/Timer.h"
#include "platform/ui/Label.h"

namespace {

// The revealed participation row's grey band.
constexpr long kTimedRevealedBandTag = 7778;

}  // namespace

LotteryDrawTimeAndCountViewController::~LotteryDrawTimeAndCountViewController() { stopTimer(); }

void LotteryDrawTimeAndCountViewController::viewDidDisappear(bool animated) {
    LotteryDetailScreen::viewDidDisappear(animated);
    // Closed: the countdown ends with the screen.
    if (isMovingFromParentViewController()) stopTimer();
}

void LotteryDrawTimeAndCountViewController::detailTaken(long previousStatus) {
    const LotteryDetailsModel& record = *currentmodel();
    countdown_.setBases(record.endDate, record.serverTime, record.beginDate);
    if (!record.endDate.empty() && tiplabel_) tiplabel_->setText(rules());
    freshReply_ = true;
    if (previousStatus == 1 && status() == 0) pf::NotificationCenter::defaultCenter().post(kFreshNotification);
}

std::string LotteryDrawTimeAndCountViewController::rules() const {
    const auto& record = currentmodel();
    if (!record) return LotteryDetailTexts::rulesText("", "");
    return LotteryDetailTexts::rulesText(record->endDate, record->gameTotalPersonCout);
}

double LotteryDrawTimeAndCountViewController::returnheight() const {
    return LotteryDetailTexts::textHeight(rules(), LotteryDetailTexts::font(12), {width() - 20, 1000}) + 3;
}

std::shared_ptr<pf::TableViewCell> LotteryDrawTimeAndCountViewController::participationRow(pf::TableView& tableView,
                                                                                           const pf::IndexPath&) {
    auto cell = std::dynamic_pointer_cast<TimeAndCoutnTableViewCell>(
        tableView.dequeueReusableCell(TimeAndCoutnTableViewCell::kIdentifier));
    if (!cell) cell = std::make_shared<TimeAndCoutnTableViewCell>();
    timeAndCountCell_ = cell;
    if (auto band = cell->contentView()->viewWithTag(kTimedRevealedBandTag)) band->removeFromSuperview();
    const LotteryDetailsModel* record = currentmodel().get();
    if (record && record->type == "2") {
        // The points gathered and in all as single-precision floats (" 500" 500, "0x10" 0).
        cell->setProcess(LotteryDetailTexts::progress(Amounts::floatValue(record->gatherIntegral),
                                                      Amounts::floatValue(record->integral)));
        cell->rightJoinNumLabel->setText(record->participationNumber + "/" + record->gameTotalPersonCout + "人次");
        if (status() != 0) {
            // Only the timer moves the count on: the first drawing after a reply runs the first
            // tick, a later one shows the fields again.
            if (freshReply_) {
                freshReply_ = false;
                dealTime();
            } else {
                showFields();
            }
            if (!timer_ && !shown_.zero) {
                timer_ = pf::Timer::scheduled(1.0, true, sharedSelf(this), &LotteryDrawTimeAndCountViewController::timerFired,
                                              pf::RunLoopMode::Common);
            }
        } else {
            stopTimer();
            cell->showTime(LotteryCountdown::kZeroText, LotteryCountdown::kZeroText, LotteryCountdown::kZeroText);
        }
    }
    const double bandBottom = cell->timeView->frame().maxY();
    if (status() == 0) {
        auto band = std::make_shared<pf::View>(pf::Rect(0, bandBottom + 10, width(), 10));
        band->backgroundColor = pf::Color::rgb255(243, 243, 243);
        band->tag = kTimedRevealedBandTag;
        cell->contentView()->addSubview(band);
        showMemberBox(cell->contentView(), nullptr);
        return cell;
    }
    const double scale = width() / 320;
    const double boxHeight = returnheight() + scale * 40;
    const LotteryMemberBox::Below rulesBelow{rules(), 5, returnheight(), false};
    if (holdsNumbers()) {
        showMemberBox(cell->contentView(),
                      LotteryMemberBox::numbersBox(pf::Rect(10, bandBottom + 12, width() - 20, boxHeight), scale * 35,
                                                   numberCount(), LotteryDetailTexts::numbersSummary(record->lotteryNo),
                                                   rulesBelow, numbersAction()));
    } else {
        LotteryMemberBox::Below tip = rulesBelow;
        if (!record || record->endDate.empty()) tip.text.clear();  // the rules come with the end date
        showMemberBox(cell->contentView(), LotteryMemberBox::promptBox(pf::Rect(10, bandBottom + 10, width() - 20, boxHeight),
                                                                       scale * 35, tip, &tiplabel_));
    }
    return cell;
}

double LotteryDrawTimeAndCountViewController::participationRowHeight() {
    const double cell = timeAndCountCell_ ? double(timeAndCountCell_->timeAndCoutnCellHeight()) : 0;
    if (status() == 0) return cell + 15;
    return cell + returnheight() + width() / 320 * 40 + 10;
}

void LotteryDrawTimeAndCountViewController::timerFired(pf::Timer&) { dealTime(); }

void LotteryDrawTimeAndCountViewController::dealTime() {
    const auto& record = currentmodel();
    shown_ = countdown_.tick(record && !record->endDate.empty());
    if (shown_.zero) stopTimer();
    showFields();
    if (shown_.reload) httpRequestRefresh();
}

void LotteryDrawTimeAndCountViewController::showFields() {
    if (!timeAndCountCell_) return;
    if (shown_.zero) {
        timeAndCountCell_->showTime(LotteryCountdown::kZeroText, LotteryCountdown::kZeroText, LotteryCountdown::kZeroText);
        return;
    }
    int64_t hours = 0;
    int64_t minutes = 0;
    int64_t seconds = 0;
    LotteryCountdown::split(shown_.remaining, hours, minutes, seconds);
    timeAndCountCell_->showTime(LotteryCountdown::fieldText(hours), LotteryCountdown::fieldText(minutes),
                                LotteryCountdown::fieldText(seconds));
}

void LotteryDrawTimeAndCountViewController::stopTimer() {
    if (timer_) timer_->invalidate();
    timer_.reset();
}

bool LotteryDrawTimeAndCountViewController::checkJoinState() {
    const auto& record = currentmodel();
    if (record) {
        const float gathered = Amounts::floatValue(record->gatherIntegral);
        const float total = Amounts::floatValue(record->integral);
        if (total != 0 && gathered / total == 1.0f) return false;
    }
    if (timeAndCountCell_) {
        const std::string zero = LotteryCountdown::kZeroText;
        if (timeAndCountCell_->hourtimeLabel->text() == zero && timeAndCountCell_->mintimeLabel->text() == zero &&
            timeAndCountCell_->sectimeLabel->text() == zero) {
            return false;
        }
    }
    return true;
}

void LotteryDrawTimeAndCountViewController::screenWillAppear() {
    if (leaveTime_) {
        countdown_.addElapsed(pf::Clock::now() - *leaveTime_);
        if (timer_) timer_->setFireDate(pf::Clock::kDistantPast);
    }
}

void LotteryDrawTimeAndCountViewController::screenWillDisappear() {
    if (timer_) timer_->setFireDate(pf::Clock::kDistantFuture);
    leaveTime_ = pf::Clock::now();
}
