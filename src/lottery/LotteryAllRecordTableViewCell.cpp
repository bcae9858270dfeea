#include "lottery/LotteryAllRecordTableViewCell.h"

#include "lottery/LotteryRowCaption.h"
#include "platform/ui/Label.h"

LotteryAllRecordTableViewCell::LotteryAllRecordTableViewCell(pf::TableViewCellStyle style, std::string reuseIdentifier)
    : pf::TableViewCell(style, std::move(reuseIdentifier)) {
    alljoinLabel = LotteryRowCaption::addTo(*this, kTitle);
    LotteryRowCaption::addLine(*this);
}

void LotteryAllRecordTableViewCell::layoutSubviews() {
    pf::TableViewCell::layoutSubviews();
    LotteryRowCaption::layout(*this, *alljoinLabel);
}
