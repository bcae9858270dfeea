#include "wallet/PCMFeedbackPageCells.h"

#include "wallet/PCMImageOnlineFeedbackController.h"

void PCMFeedbackPageCell::showPage() { contentView()->addSubview(page()->view()); }

void PCMFeedbackPageCell::layoutSubviews() {
    pf::CollectionViewCell::layoutSubviews();
    page()->view()->setFrame(bounds());
}

PCMOnlineFeedbackCell::PCMOnlineFeedbackCell() : onlineVC_(std::make_shared<PCMImageOnlineFeedbackController>()) {
    showPage();
}

std::shared_ptr<BaseViewController> PCMOnlineFeedbackCell::page() const { return onlineVC_; }
