#include "platform/ui/Label.h"

#include <cmath>

#include "platform/ui/TextUtil.h"

namespace pf {

Label::Label() { userInteractionEnabled = false; }

Label::Label(const Rect& frame) : View(frame) { userInteractionEnabled = false; }

void Label::setText(const std::string& text) {
    text_ = styledText(text, font_, textColor_);
    setNeedsLayout();
}

void Label::setAttributedText(const AttributedString& text) {
    text_ = text;
    setNeedsLayout();
}

void Label::setFont(const Font& font) {
    font_ = font;
    text_.addFont(font, {0, text_.length()});
    setNeedsLayout();
}

void Label::setTextColor(const Color& color) {
    textColor_ = color;
    text_.addForegroundColor(color, {0, text_.length()});
}

TextLayout Label::textLayout() const {
    return TextMetrics::current().layout(text_, font_, bounds().width(), numberOfLines, lineBreak_);
}

Size Label::sizeThatFits(Size size) const {
    // One line is as wide as its text; more lines wrap at the given width.
    double width = TextMetrics::kUnlimited;
    if (numberOfLines != 1) {
        if (size.width > 0) width = size.width;
        if (preferredMaxLayoutWidth > 0) width = std::min(width, preferredMaxLayoutWidth);
    }
    Size s = TextMetrics::current().measure(text_, font_, width, numberOfLines, lineBreak_);
    return {std::ceil(s.width), std::ceil(s.height)};
}

Size Label::intrinsicContentSize() const { return sizeThatFits({preferredMaxLayoutWidth, 0}); }

}  // namespace pf
