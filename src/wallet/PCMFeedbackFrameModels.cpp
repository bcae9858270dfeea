#include "wallet/PCMFeedbackFrameModels.h"

#include "core/DisplayHelpers.h"
#include "platform/ui/TextMetrics.h"
#include "wallet/PCMAllFeedbackModel.h"

namespace {

double textHeight(const std::string& text, double size, double width) {
    return pf::TextMetrics::current().measure(text, pf::Font::system(size), width).height;
}

}  // namespace

void PCMFeedbackFrameModel::setModel(std::shared_ptr<PCMAllFeedbackModel> model) {
    model_ = std::move(model);
    const double step = DisplayHelpers::screenFontStep();
    const double width = DisplayHelpers::screenWidth() - 30;
    replyLabelFrame = pf::Rect(15, 10, width, textHeight("答复", 16 + step, width));
    const std::string remark = model_ ? model_->remark : std::string();
    remarkLabelFrame = pf::Rect(15, replyLabelFrame.maxY() + 10, width, textHeight(remark, 14 + step, width));
    const double noteHeight = textHeight("积分", 14 + step, width);
    const double noteY = remarkLabelFrame.maxY() + 10;
    scoreLabelFrame = pf::Rect(15, noteY, width * 0.5, noteHeight);
    firstButtonFrame = pf::Rect(firstButtonX(width), noteY, width * 0.25, noteHeight);
    secondButtonFrame = pf::Rect(secondButtonX(width), noteY, width * 0.25, noteHeight);
    cellHeight = secondButtonFrame.maxY() + 10;
}
