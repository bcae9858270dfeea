#include "lottery/LotteryRowFill.h"

#include <optional>

#include "lottery/LotteryCountdown.h"
#include "lottery/LotteryDetailTexts.h"
#include "lottery/LotteryDrawModel.h"
#include "lottery/LotteryDrawTableCell.h"
#include "lottery/LotteryHappyCountTableViewCell.h"
#include "lottery/LotteryHappyTimeTableViewCell.h"
#include "lottery/LotteryListTexts.h"
#include "lottery/LotteryRowViews.h"
#include "platform/foundation/DateFormatter.h"
#include "platform/foundation/Strings.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"

namespace LotteryRowFill {

namespace {

using LotteryListTexts::count;

std::string pictureOf(const LotteryDrawModel& draw) { return draw.product ? draw.product->goodsPhoto : std::string(); }

// A draw by time that has not begun at the server's time.
bool notBegun(const LotteryDrawModel& draw) {
    const auto begin = pf::DateFormatter::parse(draw.beginDate, LotteryCountdown::kDatePattern);
    const auto server = pf::DateFormatter::parse(draw.serverTime, LotteryCountdown::kDatePattern);
    return begin.value_or(0) > server.value_or(0);
}

}  // namespace

void countRow(LotteryDrawTableCell& cell, const LotteryDrawModel& d, long section, const CountRow& style) {
    using LotteryListTexts::setStringColor;
    LotteryRowViews::showPicture(cell.drawImageView, pictureOf(d));
    if (style.taggedTitle) {
        cell.gameNameLabel->setAttributedText(LotteryListTexts::returnTitleWithString(d.gameName));
    } else {
        cell.gameNameLabel->setText(d.gameName);
    }
    cell.imgView->hidden = true;
    cell.luckButton->hidden = false;
    cell.luckButton->titleLabel()->setFont(LotteryDetailTexts::font(13));
    cell.luckButton->setTitle(style.button, pf::ControlState::Normal);
    cell.luckButton->setBackgroundImage(nullptr, pf::ControlState::Normal);
    cell.luckButton->tag = section;
    const pf::Color grey = pf::Color::rgb255(128, 128, 128);
    cell.integralLabel->setTextColor(grey);
    if (style.greyLines) {
        cell.gatherLabel->setTextColor(grey);
        cell.endDateLabel->setTextColor(grey);
    }
    const std::string mine = count(d.myParticipationNumber);
    const long joinedBegin = long(pf::utf16Length(style.joined));
    const auto joined = setStringColor(style.joined + mine + "人次", mine, 2, joinedBegin);
    if (d.type == "0") {
        cell.integralLabel->setFont(LotteryDetailTexts::font(12));
        cell.integralLabel->setAttributedText(setStringColor("总需: " + count(d.gameTotalPersonCout) + "人次",
                                                             count(d.gameTotalPersonCout), 0, 4));
        cell.gatherLabel->setAttributedText(setStringColor("剩余: " + count(d.gameSurplusPersonCout) + "人次",
                                                           count(d.gameSurplusPersonCout), 0, 4));
        cell.endDateLabel->setAttributedText(joined);
        cell.setProcess(LotteryListTexts::countProgress(d.gatherIntegral, d.integral));
        return;
    }
    if (d.type == "1") {
        cell.endDateLabel->hidden = false;
        cell.integralLabel->setAttributedText(LotteryListTexts::setStringColor2("截止时间:" + d.endDate, d.endDate, 1000, 5));
        cell.gatherLabel->setAttributedText(setStringColor("总参与人次: " + count(d.participationNumber) + "人次",
                                                           count(d.participationNumber), 0, 7));
        cell.endDateLabel->setAttributedText(joined);
        if (style.startsLater && notBegun(d)) {
            cell.luckButton->setBackgroundImage(pf::Image::named("willstart"), pf::ControlState::Normal);
            cell.luckButton->setTitle("即将开始", pf::ControlState::Normal);
            cell.setProcess(0);
            return;
        }
        cell.setProcess(LotteryListTexts::timeProgress(d.beginDate, d.serverTime, d.endDate));
        return;
    }
    // Another kind: the row shows no lines of a draw shown in it before.
    for (const auto& line : {cell.integralLabel, cell.gatherLabel, cell.endDateLabel}) line->setText("");
    cell.setProcess(0);
}

void happyCountRow(LotteryHappyCountTableViewCell& cell, const LotteryDrawModel& d, const HappyCountRow& style) {
    LotteryRowViews::showPicture(cell.productImgView, pictureOf(d));
    cell.productNameLabel->setText(d.gameName);
    if (style.greyNumbers) {
        for (const auto& label : {cell.allscoreLabel, cell.lastscoreLabel}) label->setTextColor(LotteryListTexts::unitGrey());
    }
    cell.allscoreLabel->setAttributedText(LotteryListTexts::setStringColor(" " + count(d.gameTotalPersonCout) + " 人次", 0));
    cell.lastscoreLabel->setAttributedText(LotteryListTexts::setStringColor(" " + count(d.gameSurplusPersonCout) + " 人次", 0));
    cell.joinNumLabel->setTextColor(style.greyJoined ? LotteryListTexts::unitGrey() : pf::Color::rgb255(128, 128, 128));
    const std::string caption = pf::trimWhitespace(style.joined);
    cell.joinNumLabel->setAttributedText(LotteryListTexts::participations(style.joined + count(d.myParticipationNumber) + " 人次",
                                                                          long(pf::utf16Length(caption)), d.myParticipationNumber));
    // A once-only draw the member has joined (a missing count is none).
    if (d.isOnlyOnce == "0" && count(d.myParticipationNumber) != "0") {
        cell.showJoined();
    } else {
        cell.showJoinable();
    }
    cell.jinduLabel->setAttributedText(LotteryListTexts::percentText(LotteryListTexts::happyPercent(d.gatherIntegral, d.integral)));
    cell.setProcess(LotteryListTexts::countProgress(d.gatherIntegral, d.integral));
}

void happyTimeRow(LotteryHappyTimeTableViewCell& cell, const LotteryDrawModel& d, bool blank) {
    const std::string before = blank ? " " : "";
    LotteryRowViews::showPicture(cell.productImgView, pictureOf(d));
    cell.productNameLabel->setText(d.gameName);
    cell.alljoinNumLabel->setAttributedText(LotteryListTexts::setStringColor(before + count(d.participationNumber) + " 人次", 0));
    cell.yourjoinLabel->setAttributedText(LotteryListTexts::setStringColor(before + count(d.myParticipationNumber) + " 人次", 1));
    cell.setTimes(d.endDate, d.serverTime);
}

}  // namespace LotteryRowFill
