#include "wallet/PCMFeedbackHeaderView.h"

#include <cmath>

#include "core/DisplayHelpers.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextMetrics.h"
#include "wallet/PCMAllFeedbackModel.h"

namespace {

// The widest day the date label has room for.
constexpr const char* kSampleDay = " 2015-12-31 ";

pf::Font questionFont() { return pf::Font::system(16 + DisplayHelpers::screenFontStep()); }
pf::Font lineFont() { return pf::Font::system(13 + DisplayHelpers::screenFontStep()); }

double questionHeight(const std::string& question) {
    return pf::TextMetrics::current().measure(question, questionFont(), DisplayHelpers::screenWidth() - 30).height;
}

}  // namespace

double PCMFeedbackHeaderView::heightFor(const PCMAllFeedbackModel& model) {
    return std::trunc(questionHeight(model.descp)) + 21 + 30;
}

PCMFeedbackHeaderView::PCMFeedbackHeaderView(std::string reuseIdentifier)
    : pf::TableViewHeaderFooterView(std::move(reuseIdentifier)) {
    contentView()->backgroundColor = pf::Color::white();
    arrowButton_ = std::make_shared<pf::Button>();
    arrowButton_->backgroundColor = pf::Color::clear();
    questionLabel_ = std::make_shared<pf::Label>();
    questionLabel_->setFont(questionFont());
    questionLabel_->numberOfLines = 0;
    questionLabel_->setTextColor(pf::Color::rgb255(26, 26, 26));
    secondLineLabel_ = std::make_shared<pf::Label>();
    secondLineLabel_->setFont(lineFont());
    timeLabel_ = std::make_shared<pf::Label>();
    timeLabel_->setFont(lineFont());
    timeLabel_->setTextAlignment(pf::TextAlignment::Center);
    timeLabel_->setTextColor(pf::Color::rgb255(128, 128, 128));
    arrowImageView_ = std::make_shared<pf::ImageView>();
    arrowImageView_->contentMode = pf::ContentMode::Center;
    contentView()->addSubview(arrowButton_);
    for (const auto& v : std::initializer_list<std::shared_ptr<pf::View>>{questionLabel_, secondLineLabel_,
                                                                          timeLabel_, arrowImageView_}) {
        v->userInteractionEnabled = false;
        contentView()->addSubview(v);
    }
}

void PCMFeedbackHeaderView::wire() {
    std::weak_ptr<PCMFeedbackHeaderView> weak = std::static_pointer_cast<PCMFeedbackHeaderView>(self());
    arrowButton_->addAction(
        [weak](pf::Control&) {
            if (auto s = weak.lock()) s->arrowButtonClick();
        },
        pf::ControlEvents::TouchUpInside);
}

void PCMFeedbackHeaderView::setModel(const std::shared_ptr<PCMAllFeedbackModel>& model) {
    model_ = model;
    questionLabel_->setText(model ? model->descp : std::string());
    timeLabel_->setText(model ? model->createDay() : std::string());
    arrowImageView_->setImage(pf::Image::named(model && model->visible ? kUnfoldedArrow : kFoldedArrow));
    setNeedsLayout();
}

void PCMFeedbackHeaderView::layoutSubviews() {
    pf::TableViewHeaderFooterView::layoutSubviews();
    const double W = DisplayHelpers::screenWidth();
    arrowButton_->setFrame(bounds());
    questionLabel_->setFrame(pf::Rect(15, 10, W - 30, questionHeight(model_ ? model_->descp : std::string())));
    const double y2 = questionLabel_->frame().maxY() + 10;
    secondLineLabel_->setFrame(pf::Rect(15, y2, 200, 21));
    arrowImageView_->setFrame(pf::Rect(W - 51, y2, 21, 21));
    const double tw = pf::TextMetrics::current().measure(kSampleDay, lineFont(), W).width;
    timeLabel_->setFrame(pf::Rect(arrowImageView_->frame().minX() - tw - 15, y2, tw, 21));
}

void PCMFeedbackHeaderView::arrowButtonClick() {
    if (!model_ || !folds()) return;
    model_->visible = !model_->visible;
    if (auto d = delegate.lock()) d->feedbackHeaderViewDidClicked(*this);
}
