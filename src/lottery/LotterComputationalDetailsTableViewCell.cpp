#include "lottery/LotterComputationalDetailsTableViewCell.h"

#include "lottery/LotteryRowCaption.h"
#include "platform/ui/Label.h"

LotterComputationalDetailsTableViewCell::LotterComputationalDetailsTableViewCell(pf::TableViewCellStyle style,
                                                                                 std::string reuseIdentifier)
    : pf::TableViewCell(style, std::move(reuseIdentifier)) {
    leftLabel = LotteryRowCaption::addTo(*this, kTitle);
    LotteryRowCaption::addLine(*this);
}

void LotterComputationalDetailsTableViewCell::layoutSubviews() {
    pf::TableViewCell::layoutSubviews();
    LotteryRowCaption::layout(*this, *leftLabel);
}
