#pragma once
// ImageView: shows an image (or its highlighted image), scaled by the view's content mode.
#include <memory>
#include <vector>

#include "platform/ui/Image.h"
#include "platform/ui/View.h"

namespace pf {

class ImageView : public View {
public:
    ImageView();
    explicit ImageView(const Rect& frame);
    // Sized to the image.
    explicit ImageView(std::shared_ptr<Image> image);

    const std::shared_ptr<Image>& image() const { return image_; }
    void setImage(std::shared_ptr<Image> image) { image_ = std::move(image); }
    const std::shared_ptr<Image>& highlightedImage() const { return highlightedImage_; }
    void setHighlightedImage(std::shared_ptr<Image> image) { highlightedImage_ = std::move(image); }
    bool highlighted = false;
    // The image on screen: the highlighted one while highlighted (when set).
    std::shared_ptr<Image> currentImage() const;

    // Frame animation (stored; no frames are drawn).
    std::vector<std::shared_ptr<Image>> animationImages;
    double animationDuration = 0;
    int animationRepeatCount = 0;
    void startAnimating() { animating_ = !animationImages.empty(); }
    void stopAnimating() { animating_ = false; }
    bool isAnimating() const { return animating_; }

    Size sizeThatFits(Size size) const override;

    void draw(DrawContext& ctx) const override;
    std::string typeName() const override { return "ImageView"; }
    // The catalogue name of the image shown ("" for none or unnamed images).
    std::string displayText() const override;

private:
    std::shared_ptr<Image> image_;
    std::shared_ptr<Image> highlightedImage_;
    bool animating_ = false;
};

}  // namespace pf
