#include "community/companions/ZQPartnerListCell.h"

std::shared_ptr<ZQPartnerListCell> ZQPartnerListCell::create() {
    auto cell = std::make_shared<ZQPartnerListCell>();
    cell->partnerVC_ = std::make_shared<ZQPartnerTableViewController>();
    cell->contentView()->addSubview(cell->partnerVC_->view());
    return cell;
}

void ZQPartnerListCell::setList(ZQPartnerTableViewController::List list) { partnerVC_->setList(std::move(list)); }

void ZQPartnerListCell::setSelectRowPushWithSectionAndRow(RowAction action) {
    partnerVC_->selectRowPushWithSectionAndRow = std::move(action);
}

void ZQPartnerListCell::setDataList(ZQPartnerTableViewController::Mates list) {
    partnerVC_->setDataList(std::move(list));
    partnerVC_->setIsFirstComeIn(true);
}

void ZQPartnerListCell::layoutSubviews() {
    pf::CollectionViewCell::layoutSubviews();
    partnerVC_->view()->setFrame(contentView()->bounds());
}
