#include "messages/NotificationCollectionViewCell.h"

#include "core/SharedSelf.h"
#include "messages/NotificationTableViewController.h"

std::shared_ptr<NotificationCollectionViewCell> NotificationCollectionViewCell::create() {
    auto cell = std::make_shared<NotificationCollectionViewCell>();
    cell->partnerVC_ = std::make_shared<NotificationTableViewController>();
    cell->partnerVC_->lastCell = cell;
    cell->contentView()->addSubview(cell->partnerVC_->view());
    return cell;
}

void NotificationCollectionViewCell::setState(const std::string& state) { partnerVC_->setState(state); }

void NotificationCollectionViewCell::setDataList(const pf::Value& reply) { partnerVC_->setDataList(reply); }

void NotificationCollectionViewCell::layoutSubviews() {
    pf::CollectionViewCell::layoutSubviews();
    partnerVC_->view()->setFrame(bounds());
}
