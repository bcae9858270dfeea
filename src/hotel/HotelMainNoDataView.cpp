#include "hotel/HotelMainNoDataView.h"

#include "core/DisplayHelpers.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"

HotelMainNoDataView::HotelMainNoDataView(const pf::Rect& frame) : pf::View(frame) {
    backgroundColor = pf::Color::white();
    imageView_ = std::make_shared<pf::ImageView>();
    label_ = std::make_shared<pf::Label>();
    label_->setTextColor(pf::Color::rgb255(199, 199, 199));
    label_->setTextAlignment(pf::TextAlignment::Center);
    label_->numberOfLines = 0;
    label_->setLineBreakMode(pf::LineBreakMode::WordWrap);
    addSubview(imageView_);
    addSubview(label_);
}

void HotelMainNoDataView::setImage(std::shared_ptr<pf::Image> image) {
    image_ = std::move(image);
    setNeedsLayout();
}

void HotelMainNoDataView::setPromptString(const std::string& prompt) {
    if (prompt != promptString_) {
        promptString_ = prompt;
        label_->setText(prompt);
    }
    label_->setFont(pf::Font::system(fontSize_ + DisplayHelpers::fontStepForScreen()));
    setNeedsLayout();
}

void HotelMainNoDataView::layoutSubviews() {
    const double w = DisplayHelpers::screenWidth();
    const double h = label_->sizeThatFits(pf::Size{w, 0}).height;
    const pf::Size picture = image_ ? image_->size() : pf::Size{0, 0};
    imageView_->setImage(image_);
    imageView_->setFrame(pf::Rect((w - picture.width) / 2, (bounds().height() - picture.height - h + 10) / 2,
                                  picture.width, picture.height));
    label_->setFrame(pf::Rect(0, imageView_->frame().maxY() + 10, w, h));
}
