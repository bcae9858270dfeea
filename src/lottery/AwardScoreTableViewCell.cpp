#include "lottery/AwardScoreTableViewCell.h"

#include "core/DisplayHelpers.h"
#include "lottery/LotteryDetailTexts.h"
#include "platform/ui/Label.h"

AwardScoreTableViewCell::AwardScoreTableViewCell(pf::TableViewCellStyle style, std::string reuseIdentifier)
    : BaseTableViewCell(style, std::move(reuseIdentifier)) {
    const double W = DisplayHelpers::screenWidth();
    clipsToBounds = true;
    leftLabel = std::make_shared<pf::Label>(pf::Rect(10, 0, 100, 20));
    leftLabel->setText("剩余积分");
    leftLabel->setFont(LotteryDetailTexts::font(12));
    leftLabel->setTextColor(pf::Color::rgb255(102, 102, 102));
    contentView()->addSubview(leftLabel);
    rightLabel = std::make_shared<pf::Label>(pf::Rect(W - 160, 0, 150, 20));
    rightLabel->setTextAlignment(pf::TextAlignment::Right);
    rightLabel->setFont(LotteryDetailTexts::font(12));
    rightLabel->setTextColor(pf::Color::rgb255(102, 102, 102));
    contentView()->addSubview(rightLabel);
    selectionStyle = pf::TableViewCellSelectionStyle::None;
}

void AwardScoreTableViewCell::layoutSubviews() {
    BaseTableViewCell::layoutSubviews();
    // A row lower than the line would show half of it under the next row: a spacer then.
    const bool holdsLine = contentView()->bounds().height() >= leftLabel->frame().maxY();
    leftLabel->hidden = !holdsLine;
    rightLabel->hidden = !holdsLine;
}
