#include "platform/ui/Button.h"

#include <cmath>

#include "platform/ui/DrawContext.h"

namespace pf {

Button::Button(ButtonType type) : Button(Rect(), type) {}

Button::Button(const Rect& frame, ButtonType type) : Control(frame), type_(type) {
    imageView_ = std::make_shared<ImageView>();
    imageView_->hidden = true;
    titleLabel_ = std::make_shared<Label>();
    titleLabel_->setFont(Font::system(15));
    titleLabel_->setLineBreakMode(LineBreakMode::TruncateMiddle);
    titleLabel_->hidden = true;
    addSubview(imageView_);
    addSubview(titleLabel_);
    refresh();
}

template <class T>
const T* Button::lookup(const PerState<T>& m, ControlState s) {
    auto it = m.find(s);
    if (it == m.end()) it = m.find(ControlState::Normal);
    return it == m.end() ? nullptr : &it->second;
}

void Button::setTitle(const std::string& title, ControlState state) {
    titles_[state] = title;
    refresh();
}

std::string Button::titleForState(ControlState state) const {
    auto* t = lookup(titles_, state);
    return t ? *t : std::string();
}

void Button::setAttributedTitle(const std::optional<AttributedString>& title, ControlState state) {
    if (title) attributedTitles_[state] = *title;
    else attributedTitles_.erase(state);
    refresh();
}

std::optional<AttributedString> Button::attributedTitleForState(ControlState state) const {
    auto* t = lookup(attributedTitles_, state);
    if (!t) return std::nullopt;
    return *t;
}

void Button::setTitleColor(const Color& color, ControlState state) {
    titleColors_[state] = color;
    refresh();
}

Color Button::titleColorForState(ControlState state) const {
    if (auto* c = lookup(titleColors_, state)) return *c;
    // Defaults: a custom button has white titles, a system button tinted ones.
    if (type_ == ButtonType::Custom) return Color::white();
    if (hasAny(state, ControlState::Disabled)) return Color::gray().withAlpha(0.5);
    if (hasAny(state, ControlState::Highlighted)) return tintColor.withAlpha(0.2);
    return tintColor;
}

void Button::setTitleShadowColor(const Color& color, ControlState state) { shadowColors_[state] = color; }

Color Button::titleShadowColorForState(ControlState state) const {
    auto* c = lookup(shadowColors_, state);
    return c ? *c : Color::clear();
}

void Button::setImage(std::shared_ptr<Image> image, ControlState state) {
    images_[state] = std::move(image);
    refresh();
}

std::shared_ptr<Image> Button::imageForState(ControlState state) const {
    auto* i = lookup(images_, state);
    return i ? *i : nullptr;
}

void Button::setBackgroundImage(std::shared_ptr<Image> image, ControlState state) {
    backgrounds_[state] = std::move(image);
    refresh();
}

std::shared_ptr<Image> Button::backgroundImageForState(ControlState state) const {
    auto* i = lookup(backgrounds_, state);
    return i ? *i : nullptr;
}

void Button::stateDidChange() { refresh(); }

void Button::refresh() {
    ControlState s = state();
    if (auto at = attributedTitleForState(s)) {
        titleLabel_->setAttributedText(*at);
    } else {
        Font f = titleLabel_->font();
        titleLabel_->setText(titleForState(s));
        titleLabel_->setTextColor(titleColorForState(s));
        titleLabel_->setFont(f);
    }
    titleLabel_->hidden = titleLabel_->text().empty();
    imageView_->setImage(currentImage());
    imageView_->hidden = imageView_->image() == nullptr;
    setNeedsLayout();
}

Size Button::titleSize() const {
    if (titleLabel_->text().empty()) return {};
    return titleLabel_->sizeThatFits({0, 0});
}

Size Button::imageSize() const {
    auto img = currentImage();
    return img ? img->size() : Size{};
}

// Image and title sit side by side (image first) and are placed as a group by the content
// alignment; each is then moved by its own edge insets.
static double alignedX(ContentHorizontalAlignment a, const Rect& content, double width) {
    switch (a) {
        case ContentHorizontalAlignment::Left: return content.x();
        case ContentHorizontalAlignment::Right: return content.maxX() - width;
        default: return content.x() + (content.width() - width) / 2;
    }
}

static double alignedY(ContentVerticalAlignment a, const Rect& content, double height) {
    switch (a) {
        case ContentVerticalAlignment::Top: return content.y();
        case ContentVerticalAlignment::Bottom: return content.maxY() - height;
        case ContentVerticalAlignment::Fill: return content.y();
        default: return content.y() + (content.height() - height) / 2;
    }
}

Rect Button::imageRectForContentRect(const Rect& content) const {
    Size is = imageSize();
    if (is.width <= 0 && is.height <= 0) return Rect(content.midX(), content.midY(), 0, 0);
    Size ts = titleSize();
    double ih = contentVerticalAlignment == ContentVerticalAlignment::Fill ? content.height() : is.height;
    double total = std::min(is.width + ts.width, content.width());
    double x = alignedX(contentHorizontalAlignment, content, std::max(total, is.width));
    Rect r(x, alignedY(contentVerticalAlignment, content, ih), is.width, ih);
    return imageEdgeInsets.inset(r);
}

Rect Button::titleRectForContentRect(const Rect& content) const {
    Size ts = titleSize();
    if (ts.width <= 0) return Rect(content.midX(), content.midY(), 0, 0);
    Size is = imageSize();
    double tw = std::max(0.0, std::min(ts.width, content.width() - is.width));
    double th = contentVerticalAlignment == ContentVerticalAlignment::Fill ? content.height() : ts.height;
    if (contentHorizontalAlignment == ContentHorizontalAlignment::Fill) tw = std::max(0.0, content.width() - is.width);
    double x = alignedX(contentHorizontalAlignment, content, is.width + tw) + is.width;
    Rect r(x, alignedY(contentVerticalAlignment, content, th), tw, th);
    return titleEdgeInsets.inset(r);
}

void Button::layoutSubviews() {
    Rect content = contentRectForBounds(bounds());
    imageView_->setFrame(imageRectForContentRect(content));
    titleLabel_->setFrame(titleRectForContentRect(content));
}

Size Button::sizeThatFits(Size) const {
    Size ts = titleSize(), is = imageSize();
    double w = ts.width + is.width + contentEdgeInsets.left + contentEdgeInsets.right;
    double h = std::max(ts.height, is.height) + contentEdgeInsets.top + contentEdgeInsets.bottom;
    return {std::ceil(w), std::ceil(h)};
}

std::string Button::displayText() const {
    if (auto at = currentAttributedTitle()) return at->string();
    return currentTitle();
}

void Button::draw(DrawContext& ctx) const {
    // The title and the image are subviews and draw themselves.
    if (auto background = currentBackgroundImage()) ctx.drawImage(*background, bounds(), ContentMode::ScaleToFill);
}

}  // namespace pf
