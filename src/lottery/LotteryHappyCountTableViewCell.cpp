#include "lottery/LotteryHappyCountTableViewCell.h"

#include "core/DisplayHelpers.h"
#include "lottery/LotteryDetailTexts.h"
#include "lottery/LotteryProgressBar.h"
#include "lottery/LotteryRowViews.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"

namespace {

constexpr double kBarHeight = 6;

}  // namespace

LotteryHappyCountTableViewCell::LotteryHappyCountTableViewCell()
    : pf::TableViewCell(pf::TableViewCellStyle::Default, kIdentifier) {
    using namespace LotteryRowViews;
    pf::View& content = *contentView();
    const double W = DisplayHelpers::screenWidth();
    const bool narrow = W == 320;
    // Sizes the layout gives the button and the captions' distance from the name, then the
    // screen's own.
    const double joinbtnWidth = narrow ? 56 : W / 320 * 60;
    const double joinbtnHeight = narrow ? 20 : 24;
    const double zongxu_top_Height = narrow ? 8 : 12;
    const double textWidth = W - LotteryRowViews::kHappyTextLeft - 20 - joinbtnWidth;

    productImgView = picture(content, pf::Rect(10, 10, 78, 78));
    productNameLabel = label(content, "productNameLabel", pf::Rect(LotteryRowViews::kHappyTextLeft, 10, W - LotteryRowViews::kHappyTextLeft - 10, 18),
                             LotteryDetailTexts::font(14));
    const double captions = productNameLabel->frame().maxY() + zongxu_top_Height;
    zongxulabel = label(content, "zongxulabel", pf::Rect(LotteryRowViews::kHappyTextLeft, captions, 40, 16), LotteryDetailTexts::font(12));
    zongxulabel->setText("总需: ");
    shengyuLabel = label(content, "shengyuLabel", pf::Rect(LotteryRowViews::kHappyTextLeft, captions + 16, 40, 16), LotteryDetailTexts::font(12));
    shengyuLabel->setText("剩余: ");
    allscoreLabel = label(content, "allscoreLabel", pf::Rect(LotteryRowViews::kHappyTextLeft + 40, captions, textWidth - 40, 16),
                          LotteryDetailTexts::font(12));
    lastscoreLabel = label(content, "lastscoreLabel", pf::Rect(LotteryRowViews::kHappyTextLeft + 40, captions + 16, textWidth - 40, 16),
                           LotteryDetailTexts::font(12));
    for (const auto& number : {allscoreLabel, lastscoreLabel}) number->setTextAlignment(pf::TextAlignment::Right);
    joinNumLabel = label(content, "joinNumLabel", pf::Rect(LotteryRowViews::kHappyTextLeft, captions + 34, textWidth, 16),
                         LotteryDetailTexts::font(11));
    joinbtn = joinButton(content, "joinbtn", kJoinTitle,
                         pf::Rect(W - 10 - joinbtnWidth, captions + 6, joinbtnWidth, joinbtnHeight),
                         LotteryDetailTexts::font(11), 4);
    // The button is the row's own: it never outlives the row.
    joinbtn->addAction(
        [this](pf::Control&) {
            if (clikJoinBlock) clikJoinBlock();
        },
        pf::ControlEvents::TouchUpInside);

    progressContainView = std::make_shared<pf::View>(pf::Rect(LotteryRowViews::kHappyTextLeft, captions + 56, W - LotteryRowViews::kHappyTextLeft - 10, 14));
    content.addSubview(progressContainView);
    const double container = progressContainView->bounds().height();
    bgLayer = std::make_shared<LotteryProgressBar>(pf::Rect(0, (container - kBarHeight) / 2, W - 128, kBarHeight));
    bgLayer->accessibilityIdentifier = "progressTrack";
    bgLayer->backgroundColor = pf::Color::white();
    bgLayer->layer().borderColor = pf::Color::rgb255(230, 230, 230);
    bgLayer->layer().borderWidth = 0.5;
    progressContainView->addSubview(bgLayer);
    // The caption right of the track, 8 points in from the screen's edge; it shrinks to fit there.
    jindutextLabel = label(*progressContainView, "jindutextLabel", pf::Rect(W - 128 + 2, 0, 20, 14),
                           LotteryDetailTexts::font(11), pf::Color::rgb255(163, 163, 163));
    jindutextLabel->adjustsFontSizeToFitWidth = true;
    jindutextLabel->minimumScaleFactor = 0.75;
    jinduLabel = label(content, "jinduLabel", pf::Rect(LotteryRowViews::kHappyTextLeft + W - 128 - 30, captions + 40, 30, 14),
                       LotteryDetailTexts::font(11));
    jinduLabel->setTextAlignment(pf::TextAlignment::Right);
    jindutextLabel->setText("进度");

    zongxulabel->setAttributedText(setTheText(zongxulabel->text(), 3));
    shengyuLabel->setAttributedText(setTheText(shengyuLabel->text(), 3));
    selectionStyle = pf::TableViewCellSelectionStyle::None;
}

void LotteryHappyCountTableViewCell::setProcess(double fraction) { bgLayer->setProcess(fraction); }

pf::AttributedString LotteryHappyCountTableViewCell::setTheText(const std::string& text, long n) {
    pf::AttributedString styled(text);
    if (n <= 0 || size_t(n) > styled.length()) return styled;
    styled.addFont(LotteryDetailTexts::boldFont(12), {0, size_t(n)});
    styled.addForegroundColor(pf::Color::rgb255(128, 128, 128), {0, size_t(n)});
    return styled;
}

void LotteryHappyCountTableViewCell::showJoinable() {
    joinNumLabel->hidden = false;
    joinbtn->backgroundColor = LotteryRowViews::joinRed();
    joinbtn->setTitle(kJoinTitle, pf::ControlState::Normal);
}

void LotteryHappyCountTableViewCell::showJoined() {
    joinNumLabel->hidden = true;
    joinbtn->backgroundColor = pf::Color::rgb255(225, 225, 225);
    joinbtn->setTitle("已参与", pf::ControlState::Normal);
}
