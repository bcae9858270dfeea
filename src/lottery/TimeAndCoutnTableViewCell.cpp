#include "lottery/TimeAndCoutnTableViewCell.h"

#include <algorithm>

#include "core/DisplayHelpers.h"
#include "lottery/LotteryDetailTexts.h"
#include "lottery/LotteryProgressBar.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextMetrics.h"

namespace {

double widthOf(const std::string& text, const pf::Font& font) {
    return pf::TextMetrics::current().measure(text, font).width;
}

std::shared_ptr<pf::Label> bandLabel(const std::shared_ptr<pf::View>& band, const std::string& text, const pf::Font& font,
                                     double x, double width, pf::TextAlignment alignment) {
    auto label = std::make_shared<pf::Label>(pf::Rect(x, 0, width, TimeAndCoutnTableViewCell::kBandHeight));
    label->setText(text);
    label->setFont(font);
    label->setTextColor(pf::Color::white());
    label->setTextAlignment(alignment);
    band->addSubview(label);
    return label;
}

}  // namespace

TimeAndCoutnTableViewCell::TimeAndCoutnTableViewCell(pf::TableViewCellStyle style, std::string reuseIdentifier)
    : pf::TableViewCell(style, std::move(reuseIdentifier)) {
    const double W = DisplayHelpers::screenWidth();
    bgLayer = std::make_shared<LotteryProgressBar>(pf::Rect(10, 0, W - 20, LotteryProgressBar::kHeight));
    contentView()->addSubview(bgLayer);
    selectionStyle = pf::TableViewCellSelectionStyle::None;
    timeView = std::make_shared<pf::View>(pf::Rect(10, bgLayer->frame().maxY() + 15, W - 20, kBandHeight));
    timeView->backgroundColor = pf::Color::rgb255(249, 27, 78);
    createViewWith(timeView);
    contentView()->addSubview(timeView);
}

void TimeAndCoutnTableViewCell::createViewWith(const std::shared_ptr<pf::View>& band) {
    const pf::Font captionFont = LotteryDetailTexts::boldFont(13);
    const pf::Font fieldFont = LotteryDetailTexts::boldFont(18);
    const double captionWidth = widthOf(kCaption, captionFont);
    auto caption = bandLabel(band, kCaption, captionFont, 10, captionWidth, pf::TextAlignment::Left);
    const double hourWidth = widthOf("9991", fieldFont);
    const double fieldWidth = widthOf(" 59 ", fieldFont);
    const double unitWidth = widthOf("秒", fieldFont);
    hourtimeLabel = bandLabel(band, "", fieldFont, caption->frame().maxX() - 4, hourWidth, pf::TextAlignment::Center);
    auto hours = bandLabel(band, "时", fieldFont, hourtimeLabel->frame().maxX(), unitWidth, pf::TextAlignment::Left);
    mintimeLabel = bandLabel(band, "", fieldFont, hours->frame().maxX() - 2, fieldWidth, pf::TextAlignment::Center);
    auto minutes = bandLabel(band, "分", fieldFont, mintimeLabel->frame().maxX(), unitWidth, pf::TextAlignment::Left);
    sectimeLabel = bandLabel(band, "", fieldFont, minutes->frame().maxX() + 1, fieldWidth, pf::TextAlignment::Left);
    auto seconds = bandLabel(band, "秒", fieldFont, sectimeLabel->frame().maxX() - 1, unitWidth, pf::TextAlignment::Left);
    // As wide as its first text, at most 150 points, and clear of the fields on a narrow screen.
    const std::string initial = "2000/3000人次";
    const double room = band->bounds().width() - 10 - (seconds->frame().maxX() + 4);
    const double joinWidth = std::max(0.0, std::min({widthOf(initial, captionFont), 150.0, room}));
    rightJoinNumLabel = bandLabel(band, initial, captionFont, band->bounds().width() - 10 - joinWidth, joinWidth,
                                  pf::TextAlignment::Right);
}

void TimeAndCoutnTableViewCell::setProcess(double fraction) { bgLayer->setProcess(fraction); }

void TimeAndCoutnTableViewCell::showTime(const std::string& hours, const std::string& minutes,
                                          const std::string& seconds) {
    hourtimeLabel->setText(hours);
    mintimeLabel->setText(minutes);
    sectimeLabel->setText(seconds);
}
