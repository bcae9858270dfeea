#include "wallet/PCMMineFeedbackHeaderView.h"

#include "core/DisplayHelpers.h"
#include "platform/foundation/Strings.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "wallet/PCMAllFeedbackModel.h"

namespace {

constexpr const char* kStatusPrefix = "状态：";

}  // namespace

std::shared_ptr<PCMMineFeedbackHeaderView> PCMMineFeedbackHeaderView::create() {
    auto header = std::make_shared<PCMMineFeedbackHeaderView>();
    header->wire();
    return header;
}

PCMMineFeedbackHeaderView::PCMMineFeedbackHeaderView(std::string reuseIdentifier)
    : PCMFeedbackHeaderView(std::move(reuseIdentifier)) {
    secondLineLabel_->setTextColor(pf::Color::rgb255(102, 102, 102));
}

void PCMMineFeedbackHeaderView::setModel(const std::shared_ptr<PCMAllFeedbackModel>& model) {
    PCMFeedbackHeaderView::setModel(model);
    const bool inProgress = model && model->inProgress();
    arrowImageView_->hidden = inProgress;
    std::string word = "已回复";
    pf::Color colour = pf::Color::rgb255(253, 55, 96);
    if (inProgress) {
        word = "处理中";
        colour = pf::Color::rgb255(66, 193, 234);
    } else if (model && model->solved()) {
        word = "已解决";
    }
    pf::AttributedString status(kStatusPrefix + word);
    const pf::Range wordRange{pf::utf16Length(kStatusPrefix), pf::utf16Length(word)};
    status.addForegroundColor(colour, wordRange);
    status.addFont(pf::Font::system(13 + DisplayHelpers::screenFontStep()), wordRange);
    secondLineLabel_->setAttributedText(status);
}

bool PCMMineFeedbackHeaderView::folds() const { return model() && !model()->inProgress(); }
