#pragma once
// ZQPartnerListCell: a collection cell hosting a member's companion post list
// (ZQPartnerTableViewController, whose view fills the cell). The host says which list it is
// (setList: the member's own or another's, the tab, the member) and what a tapped post does, then
// hands it the posts (setDataList: handed to the list, which goes back to page 0 and its top).
#include <memory>
#include <string>

#include "community/companions/ZQPartnerTableViewController.h"
#include "platform/lists/CollectionViewCell.h"

class ZQPartnerListCell : public pf::CollectionViewCell {
public:
    static constexpr const char* kReuseIdentifier = "ZQPartnerListCell";
    using RowAction = ZQPartnerTableViewController::RowAction;

    static std::shared_ptr<ZQPartnerListCell> create();

    void setList(ZQPartnerTableViewController::List list);
    void setSelectRowPushWithSectionAndRow(RowAction action);
    void setDataList(ZQPartnerTableViewController::Mates list);

    void layoutSubviews() override;
    std::string typeName() const override { return "ZQPartnerListCell"; }

private:
    std::shared_ptr<ZQPartnerTableViewController> partnerVC_;
};
