#pragma once
// HotelMainNoDataView: the placeholder where a hotel list is empty: a picture with a grey
// (199,199,199) prompt under it, centred on the screen's width. Callers set `image` and
// `fontSize` first and the prompt last (the prompt's font, system fontSize + k, is set with it).
// Layout: the prompt's height h is measured at the screen width W, wrapping at words; the picture
// at its own size, centred, at y = (view height − picture height − h + 10) / 2; the prompt 10
// points under it, W wide, h high.
#include <memory>
#include <string>

#include "platform/ui/View.h"

namespace pf {
class Image;
class ImageView;
class Label;
}  // namespace pf

class HotelMainNoDataView : public pf::View {
public:
    explicit HotelMainNoDataView(const pf::Rect& frame = pf::Rect());

    const std::shared_ptr<pf::Image>& image() const { return image_; }
    void setImage(std::shared_ptr<pf::Image> image);
    double fontSize() const { return fontSize_; }
    void setFontSize(double size) { fontSize_ = size; }
    const std::string& promptString() const { return promptString_; }
    void setPromptString(const std::string& prompt);

    void layoutSubviews() override;
    std::string typeName() const override { return "HotelMainNoDataView"; }

private:
    std::shared_ptr<pf::Image> image_;
    double fontSize_ = 13;
    std::string promptString_;
    std::shared_ptr<pf::ImageView> imageView_;
    std::shared_ptr<pf::Label> label_;
};
