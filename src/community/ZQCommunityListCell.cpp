#include "community/ZQCommunityListCell.h"

std::shared_ptr<ZQCommunityListCell> ZQCommunityListCell::create() {
    auto cell = std::make_shared<ZQCommunityListCell>();
    cell->page_ = std::make_shared<ZQCommunityTableViewController>();
    cell->page_->setLastCell(cell);
    cell->contentView()->addSubview(cell->page_->view());
    return cell;
}

void ZQCommunityListCell::setDataList(ZQCommunityTableViewController::Questions list) {
    page_->setDataList(std::move(list));
    page_->setCurrentTipLabel(currentTipLabel);
}

void ZQCommunityListCell::setState(const std::string& state) { page_->setState(state); }

void ZQCommunityListCell::layoutSubviews() {
    pf::CollectionViewCell::layoutSubviews();
    page_->view()->setFrame(contentView()->bounds());
}
