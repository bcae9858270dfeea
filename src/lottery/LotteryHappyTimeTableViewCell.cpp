#include "lottery/LotteryHappyTimeTableViewCell.h"

#include <cmath>
#include <cstdint>

#include "core/DisplayHelpers.h"
#include "core/SharedSelf.h"
#include "lottery/LotteryCountdown.h"
#include "lottery/LotteryDetailTexts.h"
#include "lottery/LotteryRowViews.h"
#include "platform/foundation/DateFormatter.h"
#include "platform/foundation/Timer.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextMetrics.h"

namespace {

constexpr double kStripHeight = 26;

double stripWidthOf(const std::string& text, const pf::Font& font, double within) {
    return pf::TextMetrics::current().measure(text, font, within).width;
}

std::shared_ptr<pf::Label> stripLabel(pf::View& strip, const std::string& name, const std::string& text, double x,
                                      double width, const pf::Font& font, pf::TextAlignment alignment) {
    auto label = LotteryRowViews::label(strip, name, pf::Rect(x, 0, width, kStripHeight), font, pf::Color::white());
    label->setText(text);
    label->setTextAlignment(alignment);
    return label;
}

}  // namespace

LotteryHappyTimeTableViewCell::LotteryHappyTimeTableViewCell()
    : pf::TableViewCell(pf::TableViewCellStyle::Default, kIdentifier) {
    using namespace LotteryRowViews;
    pf::View& content = *contentView();
    const double W = DisplayHelpers::screenWidth();
    const pf::Color grey = pf::Color::rgb255(128, 128, 128);
    productImgView = picture(content, pf::Rect(10, 10, 78, 78));
    productNameLabel = label(content, "productNameLabel", pf::Rect(LotteryRowViews::kHappyTextLeft, 10, W - LotteryRowViews::kHappyTextLeft - 10, 18),
                             LotteryDetailTexts::font(14));
    auto allCaption = label(content, "总参与:", pf::Rect(LotteryRowViews::kHappyTextLeft, 30, 48, 18), LotteryDetailTexts::font(12), grey);
    allCaption->setText("总参与:");
    alljoinNumLabel = label(content, "alljoinNumLabel", pf::Rect(LotteryRowViews::kHappyTextLeft + 48, 30, 70, 18), LotteryDetailTexts::font(12), grey);
    auto yourCaption = label(content, "您参与:", pf::Rect(LotteryRowViews::kHappyTextLeft + 118, 30, 48, 18), LotteryDetailTexts::font(12), grey);
    yourCaption->setText("您参与:");
    yourjoinLabel = label(content, "yourjoinLabel", pf::Rect(LotteryRowViews::kHappyTextLeft + 166, 30, W - LotteryRowViews::kHappyTextLeft - 176, 18),
                          LotteryDetailTexts::font(12), grey);
    joinbtn = joinButton(content, "joinbtn", "立即参与", pf::Rect(W - 10 - W / 320 * 60, 80, W / 320 * 60, 24),
                         LotteryDetailTexts::font(11), 5);
    // The button is the row's own: it never outlives the row.
    joinbtn->addAction(
        [this](pf::Control&) {
            if (joinBtnBlock) joinBtnBlock();
        },
        pf::ControlEvents::TouchUpInside);
    const pf::Rect strip(118, 50, W / 320 * 198, kStripHeight);
    // The layout's spare seconds field lies under the strip, which shows the countdown.
    lisectimeLabel = label(content, "lisectimeLabel", pf::Rect(strip.maxX() - 40, strip.y(), 40, kStripHeight),
                           LotteryDetailTexts::font(11), grey);

    timeView = std::make_shared<pf::View>(strip);
    timeView->backgroundColor = pf::Color::rgb255(249, 27, 78);
    createViewWith(*timeView);
    content.addSubview(timeView);
    selectionStyle = pf::TableViewCellSelectionStyle::None;
    secondCount_ = 0;
    dealTime();  // no times yet: the fields read " 00 " until the screen gives them
}

LotteryHappyTimeTableViewCell::~LotteryHappyTimeTableViewCell() { stopTimer(); }

void LotteryHappyTimeTableViewCell::createViewWith(pf::View& strip) {
    const pf::Font measureFont = LotteryDetailTexts::boldFont(10);
    const pf::Font fieldFont = LotteryDetailTexts::boldFont(12);
    // Each part is as wide as it is drawn: the caption at 10 points, the fields and their units at
    // 12, the hours with the blanks around them (" 9991 ").
    const double wT = stripWidthOf("揭晓倒计时:", measureFont, 100);
    const double wH = stripWidthOf(" 9991 ", fieldFont, 200);
    const double wShi = stripWidthOf("时", fieldFont, 200);
    const double wM = stripWidthOf(" 59 ", fieldFont, 200);
    const double wS = stripWidthOf(" 59 ", fieldFont, 200);
    const double wMiao = stripWidthOf("秒", fieldFont, 200);
    const double left = (strip.bounds().width() - wT - wH - wM - wS - wShi - 2 * wMiao) / 2;
    auto caption = stripLabel(strip, "揭晓倒计时:", "揭晓倒计时:", left, wT, measureFont, pf::TextAlignment::Natural);
    hourtimeLabel = stripLabel(strip, "hourtimeLabel", "", caption->frame().maxX() - 4, wH, fieldFont, pf::TextAlignment::Center);
    auto hours = stripLabel(strip, "时", "时", hourtimeLabel->frame().maxX(), wShi, fieldFont, pf::TextAlignment::Natural);
    mintimeLabel = stripLabel(strip, "mintimeLabel", "", hours->frame().maxX(), wM + 2, fieldFont, pf::TextAlignment::Center);
    auto minutes = stripLabel(strip, "分", "分", mintimeLabel->frame().maxX() + 1, wMiao + 2, fieldFont, pf::TextAlignment::Natural);
    sectimeLabel = stripLabel(strip, "sectimeLabel", "", minutes->frame().maxX(), wS + 2, fieldFont, pf::TextAlignment::Left);
    stripLabel(strip, "秒", "秒", sectimeLabel->frame().maxX(), wMiao + 2, fieldFont, pf::TextAlignment::Natural);
}

void LotteryHappyTimeTableViewCell::setTimes(const std::string& end, const std::string& server) {
    endTime = end;
    serverTime = server;
    // A row shown again counts the draw it now shows from its reply, on one timer.
    stopTimer();
    secondCount_ = 0;
    timer_ = pf::Timer::scheduled(1.0, true, sharedSelf(this), &LotteryHappyTimeTableViewCell::timerFired,
                                  pf::RunLoopMode::Common);
}

void LotteryHappyTimeTableViewCell::timerFired(pf::Timer&) { dealTime(); }

void LotteryHappyTimeTableViewCell::dealTime() {
    const int64_t end = LotteryCountdown::secondsOf(endTime);
    const int64_t server = LotteryCountdown::secondsOf(serverTime);
    ++secondCount_;
    const int64_t secs = end - (server + secondCount_);
    // Without a server time to count from, the draw reads as ended.
    const bool known = pf::DateFormatter::parse(serverTime, LotteryCountdown::kDatePattern).has_value();
    if (secs <= 0 || !known) {
        stopTimer();
        const std::string zero = LotteryCountdown::kZeroText;
        for (const auto& label : {hourtimeLabel, mintimeLabel, sectimeLabel, lisectimeLabel}) label->setText(zero);
        return;
    }
    int64_t hours = 0;
    int64_t minutes = 0;
    int64_t seconds = 0;
    LotteryCountdown::split(secs, hours, minutes, seconds);
    hourtimeLabel->setText(LotteryCountdown::fieldText(hours));
    mintimeLabel->setText(LotteryCountdown::fieldText(minutes));
    sectimeLabel->setText(LotteryCountdown::fieldText(seconds));
}

void LotteryHappyTimeTableViewCell::stopTimer() {
    if (timer_) timer_->invalidate();
    timer_.reset();
}
