#pragma once
// ZQCommunityListCell: the collection cell that hosts one page of a member's lists (reuse
// identifier "ZQCommunityListCell"); the page's view fills the cell and its blank page shows on
// the cell. The container sets the page up (setPage: its kind, the member, whether it is the
// member's own questions page or the answers page), hands it the batch and sets the row action.
#include <memory>
#include <string>

#include "community/questions/ZQCommunityTableViewController.h"
#include "platform/lists/CollectionViewCell.h"

class ZQCommunityListCell : public pf::CollectionViewCell {
public:
    static constexpr const char* kReuseIdentifier = "ZQCommunityListCell";
    using RowAction = ZQCommunityTableViewController::RowAction;

    static std::shared_ptr<ZQCommunityListCell> create();

    void setPage(ZQCommunityTableViewController::Page page);
    // Hands the batch to the page.
    void setDataList(ZQCommunityTableViewController::Questions list);
    void setState(const std::string& state);
    // What a tap on a row does with its question.
    void setSelectTableViewRow(RowAction action);

    void layoutSubviews() override;
    std::string typeName() const override { return "ZQCommunityListCell"; }

private:
    std::shared_ptr<ZQCommunityTableViewController> page_;
};
