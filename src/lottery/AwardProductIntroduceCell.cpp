#include "lottery/AwardProductIntroduceCell.h"

#include "lottery/LotteryRowCaption.h"
#include "platform/ui/Label.h"

AwardProductIntroduceCell::AwardProductIntroduceCell(pf::TableViewCellStyle style, std::string reuseIdentifier)
    : BaseTableViewCell(style, std::move(reuseIdentifier)) {
    accessibilityIdentifier = kRowId;
    leftLabel = LotteryRowCaption::addTo(*this, kTitle);
    spearline = LotteryRowCaption::addLine(*this);
}

void AwardProductIntroduceCell::layoutSubviews() {
    BaseTableViewCell::layoutSubviews();
    LotteryRowCaption::layout(*this, *leftLabel);
}
