#include "lottery/ResultStateCell.h"

#include "core/DisplayHelpers.h"
#include "platform/ui/Label.h"

ResultStateCell::ResultStateCell(pf::TableViewCellStyle style, std::string reuseIdentifier)
    : BaseTableViewCell(style, std::move(reuseIdentifier)) {
    leftLabel = std::make_shared<pf::Label>(pf::Rect(kBadgeX, 12, 50, 21));
    leftLabel->setTextAlignment(pf::TextAlignment::Center);
    contentView()->addSubview(leftLabel);
    rightLabel = std::make_shared<pf::Label>(pf::Rect(kNameX, 0, DisplayHelpers::screenWidth() - 85, 45));
    rightLabel->numberOfLines = 0;
    contentView()->addSubview(rightLabel);
}

void ResultStateCell::layoutSubviews() {
    BaseTableViewCell::layoutSubviews();
    const pf::Rect content = contentView()->bounds();
    leftLabel->setFrame(pf::Rect(kBadgeX, (content.height() - 21) / 2, 50, 21));
    rightLabel->setFrame(pf::Rect(kNameX, 0, content.width() - 85, content.height()));
}
