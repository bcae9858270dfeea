#include "wallet/PCMAllFeedbackHeaderView.h"

#include "platform/ui/Label.h"
#include "wallet/PCMAllFeedbackModel.h"

std::shared_ptr<PCMAllFeedbackHeaderView> PCMAllFeedbackHeaderView::create() {
    auto header = std::make_shared<PCMAllFeedbackHeaderView>();
    header->wire();
    return header;
}

PCMAllFeedbackHeaderView::PCMAllFeedbackHeaderView(std::string reuseIdentifier)
    : PCMFeedbackHeaderView(std::move(reuseIdentifier)) {
    secondLineLabel_->setTextColor(pf::Color::rgb255(66, 193, 234));
}

void PCMAllFeedbackHeaderView::setModel(const std::shared_ptr<PCMAllFeedbackModel>& model) {
    PCMFeedbackHeaderView::setModel(model);
    const auto author = model ? model->authorLine() : std::nullopt;
    secondLineLabel_->hidden = !author;
    secondLineLabel_->setText(author.value_or(""));
}
