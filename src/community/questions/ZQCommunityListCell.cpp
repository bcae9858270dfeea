#include "community/questions/ZQCommunityListCell.h"

std::shared_ptr<ZQCommunityListCell> ZQCommunityListCell::create() {
    auto cell = std::make_shared<ZQCommunityListCell>();
    cell->page_ = std::make_shared<ZQCommunityTableViewController>();
    cell->page_->setBlankPageHost(cell->contentView());
    cell->contentView()->addSubview(cell->page_->view());
    return cell;
}

void ZQCommunityListCell::setPage(ZQCommunityTableViewController::Page page) { page_->setPage(std::move(page)); }

void ZQCommunityListCell::setDataList(ZQCommunityTableViewController::Questions list) {
    page_->setDataList(std::move(list));
}

void ZQCommunityListCell::setState(const std::string& state) { page_->setState(state); }

void ZQCommunityListCell::setSelectTableViewRow(RowAction action) { page_->selectTableViewRow = std::move(action); }

void ZQCommunityListCell::layoutSubviews() {
    pf::CollectionViewCell::layoutSubviews();
    page_->view()->setFrame(contentView()->bounds());
}
