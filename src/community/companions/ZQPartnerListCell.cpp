#include "community/companions/ZQPartnerListCell.h"

std::shared_ptr<ZQPartnerListCell> ZQPartnerListCell::create() {
    auto cell = std::make_shared<ZQPartnerListCell>();
    cell->partnerVC_ = std::make_shared<ZQPartnerTableViewController>();
    cell->partnerVC_->setLastCell(cell);
    cell->contentView()->addSubview(cell->partnerVC_->view());
    return cell;
}

void ZQPartnerListCell::setDataList(ZQPartnerTableViewController::Mates list) {
    dataList_ = list;
    partnerVC_->setDataList(std::move(list));
    partnerVC_->setIsFirstComeIn(true);
}

void ZQPartnerListCell::layoutSubviews() {
    pf::CollectionViewCell::layoutSubviews();
    partnerVC_->view()->setFrame(contentView()->bounds());
}
