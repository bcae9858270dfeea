#pragma once
// ZQPartnerListCell: a collection cell hosting a member's companion post list
// (ZQPartnerTableViewController, whose view fills the cell). The host sets the list's mode and
// member (isMyItinerary, isMine, tabNumber, currentMbId) and the row action, then the posts
// (setDataList: handed to the list, which goes back to page 0 and its top).
#include <functional>
#include <memory>
#include <string>

#include "community/companions/ZQPartnerTableViewController.h"
#include "platform/lists/CollectionViewCell.h"

class ZQPartnerListCell : public pf::CollectionViewCell {
public:
    static constexpr const char* kReuseIdentifier = "ZQPartnerListCell";
    using RowAction = std::function<void(const std::shared_ptr<ZQPartenerListModel>& post)>;

    static std::shared_ptr<ZQPartnerListCell> create();

    void setDataList(ZQPartnerTableViewController::Mates list);
    const ZQPartnerTableViewController::Mates& dataList() const { return dataList_; }

    bool isMyItinerary = false;
    bool isMine = false;
    long tabNumber = 1;
    std::string currentMbId;
    RowAction selectRowPushWithSectionAndRow;

    const std::shared_ptr<ZQPartnerTableViewController>& partnerVC() const { return partnerVC_; }

    void layoutSubviews() override;
    std::string typeName() const override { return "ZQPartnerListCell"; }

private:
    std::shared_ptr<ZQPartnerTableViewController> partnerVC_;
    ZQPartnerTableViewController::Mates dataList_;
};
