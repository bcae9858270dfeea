#include "platform/ui/PageControl.h"

#include <algorithm>

#include "platform/ui/DrawContext.h"
#include "platform/ui/Touch.h"

namespace pf {

void PageControl::setNumberOfPages(long n) {
    pages_ = std::max(0L, n);
    setCurrentPage(current_);
}

void PageControl::setCurrentPage(long page) { current_ = std::clamp(page, 0L, std::max(0L, pages_ - 1)); }

std::string PageControl::displayText() const {
    if (!showsDots()) return {};
    return std::to_string(current_ + 1) + "/" + std::to_string(pages_);
}

void PageControl::endTracking(const Touch& touch) {
    Point p = touch.locationIn(this);
    if (!bounds().contains(p)) return;
    long next = p.x >= bounds().midX() ? current_ + 1 : current_ - 1;
    if (next < 0 || next >= pages_) return;
    current_ = next;
    sendActionsForControlEvents(ControlEvents::ValueChanged);
}

void PageControl::draw(DrawContext& ctx) const {
    if (!showsDots()) return;
    Rect b = bounds();
    double x = b.midX() - sizeForNumberOfPages(pages_).width / 2;
    for (long i = 0; i < pages_; ++i, x += 16) {
        ctx.fillEllipse(Rect(x, b.midY() - 3.5, 7, 7),
                        i == current_ ? currentPageIndicatorTintColor : pageIndicatorTintColor);
    }
}

}  // namespace pf
