#include "platform/ui/ImageView.h"

#include "platform/ui/DrawContext.h"

namespace pf {

ImageView::ImageView() { userInteractionEnabled = false; }

ImageView::ImageView(const Rect& frame) : View(frame) { userInteractionEnabled = false; }

ImageView::ImageView(std::shared_ptr<Image> image) : image_(std::move(image)) {
    userInteractionEnabled = false;
    if (image_) setFrame(Rect({0, 0}, image_->size()));
}

std::shared_ptr<Image> ImageView::currentImage() const {
    return highlighted && highlightedImage_ ? highlightedImage_ : image_;
}

Size ImageView::sizeThatFits(Size) const { return image_ ? image_->size() : Size{}; }

std::string ImageView::displayText() const {
    auto img = currentImage();
    return img ? img->name() : std::string();
}

void ImageView::draw(DrawContext& ctx) const {
    if (auto image = currentImage()) ctx.drawImage(*image, bounds(), contentMode);
}

}  // namespace pf
