#include "wallet/PCMFeedbackPageCells.h"

#include "wallet/PCMAllFeedbackController.h"
#include "wallet/PCMImageOnlineFeedbackController.h"
#include "wallet/PCMMineFeedbackController.h"

void PCMFeedbackPageCell::showPage() { contentView()->addSubview(page()->view()); }

void PCMFeedbackPageCell::layoutSubviews() {
    pf::CollectionViewCell::layoutSubviews();
    page()->view()->setFrame(bounds());
}

PCMOnlineFeedbackCell::PCMOnlineFeedbackCell() : onlineVC_(std::make_shared<PCMImageOnlineFeedbackController>()) {
    showPage();
}

std::shared_ptr<BaseViewController> PCMOnlineFeedbackCell::page() const { return onlineVC_; }

PCMMineFeedbackCell::PCMMineFeedbackCell() : mineVC_(std::make_shared<PCMMineFeedbackController>()) { showPage(); }

void PCMMineFeedbackCell::setDataList(const Items& list) {
    dataList_ = list;
    mineVC_->setDataList(dataList_);
}

std::shared_ptr<BaseViewController> PCMMineFeedbackCell::page() const { return mineVC_; }

PCMAllFeedbackCell::PCMAllFeedbackCell() : allVC_(std::make_shared<PCMAllFeedbackController>()) { showPage(); }

void PCMAllFeedbackCell::setDataList(const Items& list) {
    dataList_ = list;
    allVC_->setDataList(dataList_);
}

std::shared_ptr<BaseViewController> PCMAllFeedbackCell::page() const { return allVC_; }
