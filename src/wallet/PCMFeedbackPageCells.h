#pragma once
// The feedback centre's page cells, one a tab: each makes its page's screen when it is made,
// keeps it and shows its view over the whole cell. The two lists' cells hand their list a new
// copy of what they are given (setDataList), which makes the list ask for its first page again.
#include <memory>
#include <string>
#include <vector>

#include "platform/lists/CollectionViewCell.h"
#include "wallet/PCMAllFeedbackController.h"
#include "wallet/PCMMineFeedbackController.h"

class BaseViewController;
class PCMAllFeedbackModel;
class PCMImageOnlineFeedbackController;

class PCMFeedbackPageCell : public pf::CollectionViewCell {
public:
    using Items = std::vector<std::shared_ptr<PCMAllFeedbackModel>>;

    // The page's screen.
    virtual std::shared_ptr<BaseViewController> page() const = 0;
    void layoutSubviews() override;

protected:
    // Shows the page's view in the cell.
    void showPage();
};

class PCMOnlineFeedbackCell : public PCMFeedbackPageCell {
public:
    static constexpr const char* kIdentifier = "PCMOnlineFeedbackCell";
    PCMOnlineFeedbackCell();
    const std::shared_ptr<PCMImageOnlineFeedbackController>& onlineVC() const { return onlineVC_; }
    std::shared_ptr<BaseViewController> page() const override;
    std::string typeName() const override { return kIdentifier; }

private:
    std::shared_ptr<PCMImageOnlineFeedbackController> onlineVC_;
};

// The page cell of a list: `List` a feedback list.
template <class List>
class PCMFeedbackListCell : public PCMFeedbackPageCell {
public:
    static constexpr const char* kIdentifier = List::kPageCellIdentifier;

    PCMFeedbackListCell() : list_(std::make_shared<List>()) { showPage(); }
    // Keeps the list and hands the page a copy of it.
    void setDataList(const Items& list) {
        dataList_ = list;
        list_->setDataList(dataList_);
    }
    std::shared_ptr<BaseViewController> page() const override { return list_; }
    std::string typeName() const override { return kIdentifier; }

private:
    Items dataList_;
    std::shared_ptr<List> list_;
};

using PCMMineFeedbackCell = PCMFeedbackListCell<PCMMineFeedbackController>;
using PCMAllFeedbackCell = PCMFeedbackListCell<PCMAllFeedbackController>;
