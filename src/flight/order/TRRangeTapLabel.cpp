#include "flight/order/TRRangeTapLabel.h"

#include <algorithm>

#include "core/SharedSelf.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextMetrics.h"

std::shared_ptr<TRRangeTapLabel> TRRangeTapLabel::create(const pf::Rect& frame) {
    return std::make_shared<TRRangeTapLabel>(frame);
}

TRRangeTapLabel::TRRangeTapLabel(const pf::Rect& frame) : pf::View(frame) {
    label_ = std::make_shared<pf::Label>(pf::Rect{0, 0, frame.width(), frame.height()});
    label_->numberOfLines = 0;
    addSubview(label_);
}

void TRRangeTapLabel::setText(const std::string& text, const pf::Font& font, const pf::Color& color) {
    font_ = font;
    text_ = pf::AttributedString(text);
    text_.addForegroundColor(color, {0, text_.length()});
    links_.clear();
    zonesValid_ = false;
    label_->setFont(font);
    label_->setAttributedText(text_);
    setNeedsLayout();
}

void TRRangeTapLabel::addLink(pf::Range range, const pf::Color& color) {
    if (range.location >= text_.length()) return;
    range.length = std::min(range.length, text_.length() - range.location);
    text_.addForegroundColor(color, range);
    links_.push_back(range);
    zonesValid_ = false;
    label_->setAttributedText(text_);
    setNeedsLayout();
}

void TRRangeTapLabel::layoutSubviews() {
    pf::View::layoutSubviews();
    const pf::Rect b = bounds();
    // The zones stay as long as the text, the links and the size do (a tap finds the same ones).
    if (zonesValid_ && b.size == zonesSize_) return;
    zonesValid_ = true;
    zonesSize_ = b.size;
    auto& metrics = pf::TextMetrics::current();
    const pf::TextLayout layout = metrics.layout(text_, font_, b.width());
    label_->setFrame({0, 0, b.width(), std::max(b.height(), layout.size.height)});
    const double top = (label_->frame().height() - layout.size.height) / 2;
    for (auto& zone : zones_) zone->removeFromSuperview();
    zones_.clear();
    auto self = sharedSelf(this);
    const std::string& text = text_.string();
    for (const auto& link : links_) {
        for (const auto& line : layout.lines) {
            const size_t start = std::max(link.location, line.range.location);
            const size_t end = std::min(link.location + link.length, line.range.location + line.range.length);
            if (start >= end) continue;
            const double x = metrics.widthOf(pf::substring(text, line.range.location, start - line.range.location), font_);
            const std::string covered = pf::substring(text, start, end - start);
            auto zone = pf::Button::create();
            zone->setFrame({x, top + line.y, metrics.widthOf(covered, font_), line.height});
            zone->accessibilityLabel = pf::substring(text, link.location, link.length);
            zone->tag = long(link.location);
            zone->addTarget(self, &TRRangeTapLabel::linkTapped, pf::ControlEvents::TouchUpInside);
            addSubview(zone);
            zones_.push_back(zone);
        }
    }
}

void TRRangeTapLabel::linkTapped(pf::Button& button) {
    for (const auto& link : links_) {
        if (long(link.location) == button.tag && onTap) return onTap(link);
    }
}
