#include "platform/ui/RangeTapLabel.h"

#include <algorithm>

#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextMetrics.h"

namespace pf {

std::shared_ptr<RangeTapLabel> RangeTapLabel::create(const Rect& frame) { return std::make_shared<RangeTapLabel>(frame); }

RangeTapLabel::RangeTapLabel(const Rect& frame) : View(frame) {
    label_ = std::make_shared<Label>(Rect{0, 0, frame.width(), frame.height()});
    label_->numberOfLines = 0;
    addSubview(label_);
}

void RangeTapLabel::setText(const std::string& text, const Font& font, const Color& color) {
    AttributedString styled(text);
    styled.addForegroundColor(color, {0, styled.length()});
    setAttributedText(styled, font);
}

void RangeTapLabel::setAttributedText(const AttributedString& text, const Font& font) {
    font_ = font;
    text_ = text;
    links_.clear();
    label_->setFont(font);
    textChanged();
}

void RangeTapLabel::addLink(Range range, const Color& color) {
    if (range.location >= text_.length()) return;
    range.length = std::min(range.length, text_.length() - range.location);
    text_.addForegroundColor(color, range);
    addTappableRange(range);
}

void RangeTapLabel::addTappableRange(Range range) {
    if (range.location >= text_.length() || range.length == 0) return;
    range.length = std::min(range.length, text_.length() - range.location);
    links_.push_back(range);
    textChanged();
}

void RangeTapLabel::textChanged() {
    zonesValid_ = false;
    label_->setAttributedText(text_);
    setNeedsLayout();
}

void RangeTapLabel::layoutSubviews() {
    View::layoutSubviews();
    const Rect b = bounds();
    // The zones stay as long as the text, the ranges and the size do (a tap finds the same ones).
    if (zonesValid_ && b.size == zonesSize_) return;
    zonesValid_ = true;
    zonesSize_ = b.size;
    auto& metrics = TextMetrics::current();
    const TextLayout layout = metrics.layout(text_, font_, b.width());
    label_->setFrame({0, 0, b.width(), std::max(b.height(), layout.size.height)});
    const double top = (label_->frame().height() - layout.size.height) / 2;
    for (auto& zone : zones_) zone->removeFromSuperview();
    zones_.clear();
    // Widths of parts of a line are measured with their own styles (fonts, letter spacing).
    auto widthOf = [&](size_t location, size_t length) {
        return length == 0 ? 0.0 : metrics.layout(text_.substring({location, length}), font_, TextMetrics::kUnlimited, 1).size.width;
    };
    std::weak_ptr<RangeTapLabel> weak = std::static_pointer_cast<RangeTapLabel>(self());
    for (const auto& link : links_) {
        const std::string name = substring(text_.string(), link.location, link.length);
        for (const auto& line : layout.lines) {
            const size_t start = std::max(link.location, line.range.location);
            const size_t end = std::min(link.location + link.length, line.range.location + line.range.length);
            if (start >= end) continue;
            auto zone = Button::create();
            zone->setFrame({widthOf(line.range.location, start - line.range.location), top + line.y,
                            widthOf(start, end - start), line.height});
            zone->accessibilityLabel = name;
            zone->tag = long(link.location);
            zone->addAction(
                [weak](Control& control) {
                    if (auto me = weak.lock()) me->rangeTapped(static_cast<const Button&>(control));
                },
                ControlEvents::TouchUpInside);
            addSubview(zone);
            zones_.push_back(zone);
        }
    }
}

void RangeTapLabel::rangeTapped(const Button& button) {
    for (const auto& link : links_) {
        if (long(link.location) == button.tag && onTap) return onTap(link);
    }
}

}  // namespace pf
