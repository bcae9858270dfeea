#include "platform/ui/Label.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/DrawContext.h"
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

void Label::draw(DrawContext& ctx) const {
    if (text_.empty()) return;
    TextStyle style;
    style.font = font_;
    style.color = highlighted ? highlightedTextColor : textColor_;
    style.alignment = alignment_;
    style.numberOfLines = numberOfLines;
    style.lineBreakMode = lineBreak_;
    if (!highlighted && !(adjustsFontSizeToFitWidth && numberOfLines == 1)) {
        ctx.drawText(text_, bounds(), style);
        return;
    }
    AttributedString shown = text_;
    if (highlighted) shown.addForegroundColor(highlightedTextColor, {0, shown.length()});
    if (adjustsFontSizeToFitWidth && numberOfLines == 1) {
        // One line shrinks (down to the minimum scale) rather than being cut.
        double width = TextMetrics::current().measure(text_, font_, TextMetrics::kUnlimited, 1).width;
        if (width > bounds().width() && width > 0) {
            double factor = std::max(minimumScaleFactor, bounds().width() / width);
            for (const auto& run : text_.runs()) {
                Font f = run.attributes.font ? *run.attributes.font : font_;
                f.size *= factor;
                shown.addFont(f, run.range);
            }
            style.font.size *= factor;
        }
    }
    ctx.drawText(shown, bounds(), style);
}

}  // namespace pf
