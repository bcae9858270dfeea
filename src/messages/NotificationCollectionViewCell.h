#pragma once
// NotificationCollectionViewCell: a page of the message centre's paged collection (reuse
// identifier "NotificationCollectionViewCell"). It hosts one NotificationTableViewController,
// whose view fills it, and passes its state and list on to it; the page calls
// selectRowPushWithSectionAndRow with what was tapped.
#include <functional>
#include <memory>
#include <string>

#include "messages/NotificationNewDataModel.h"
#include "messages/NotificationTableViewController.h"
#include "platform/foundation/Value.h"
#include "platform/lists/CollectionViewCell.h"


class NotificationCollectionViewCell : public pf::CollectionViewCell {
public:
    static constexpr const char* kReuseIdentifier = "NotificationCollectionViewCell";

    static std::shared_ptr<NotificationCollectionViewCell> create();

    void setState(const std::string& state);
    void setDataList(const std::optional<NotificationTableViewController::Messages>& messages);
    std::function<void(const NotificationNewDataModel& model)> selectRowPushWithSectionAndRow;

    void layoutSubviews() override;
    std::string typeName() const override { return "NotificationCollectionViewCell"; }

private:
    std::shared_ptr<NotificationTableViewController> partnerVC_;
};
