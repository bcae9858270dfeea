#include "messages/NotificationCollectionViewCell.h"

#include "core/SharedSelf.h"

std::shared_ptr<NotificationCollectionViewCell> NotificationCollectionViewCell::create() {
    auto cell = std::make_shared<NotificationCollectionViewCell>();
    cell->partnerVC_ = std::make_shared<NotificationTableViewController>();
    std::weak_ptr<NotificationCollectionViewCell> weak = cell;
    cell->partnerVC_->onSelect = [weak](const NotificationNewDataModel& model) {
        auto self = weak.lock();
        if (self && self->selectRowPushWithSectionAndRow) self->selectRowPushWithSectionAndRow(model);
    };
    cell->contentView()->addSubview(cell->partnerVC_->view());
    return cell;
}

void NotificationCollectionViewCell::setState(const std::string& state) { partnerVC_->setState(state); }

void NotificationCollectionViewCell::setDataList(const std::optional<NotificationTableViewController::Messages>& messages) {
    partnerVC_->setDataList(messages);
}

void NotificationCollectionViewCell::layoutSubviews() {
    pf::CollectionViewCell::layoutSubviews();
    partnerVC_->view()->setFrame(bounds());
}
