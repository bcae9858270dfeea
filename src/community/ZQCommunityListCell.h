#pragma once
// ZQCommunityListCell: the collection cell that hosts one page of a member's lists (reuse
// identifier "ZQCommunityListCell"); the page's view fills the cell. The container configures it:
// the page's kind (0 questions, 1 answers, 2 follows), the member, whether it is the member's own
// questions page (isMyCommunity) or the answers page (isLastList), the batch and the row action.
#include <functional>
#include <memory>
#include <string>

#include "community/ZQCommunityTableViewController.h"
#include "platform/lists/CollectionViewCell.h"

class ZQCommunityListCell : public pf::CollectionViewCell {
public:
    static constexpr const char* kReuseIdentifier = "ZQCommunityListCell";
    using RowAction = std::function<void(const std::shared_ptr<ZqvQuestionListModel>& question)>;

    static std::shared_ptr<ZQCommunityListCell> create();

    // Hands the batch to the page, then the page's kind.
    void setDataList(ZQCommunityTableViewController::Questions list);
    void setState(const std::string& state);
    long currentTipLabel = 0;
    std::string memberId;
    bool isMyCommunity = false;
    bool isLastList = false;
    RowAction selectTableViewRow;

    const std::shared_ptr<ZQCommunityTableViewController>& communityVC() const { return page_; }

    void layoutSubviews() override;
    std::string typeName() const override { return "ZQCommunityListCell"; }

private:
    std::shared_ptr<ZQCommunityTableViewController> page_;
};
