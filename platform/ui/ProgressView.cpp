#include "platform/ui/ProgressView.h"

#include <algorithm>

#include "platform/ui/DrawContext.h"

namespace pf {

ProgressView::ProgressView(ProgressViewStyle style) : progressViewStyle(style) { userInteractionEnabled = false; }

void ProgressView::setProgress(double p, bool) { progress_ = std::clamp(p, 0.0, 1.0); }

void ProgressView::draw(DrawContext& ctx) const {
    Rect b = bounds();
    Rect done(b.x(), b.y(), b.width() * progress_, b.height());
    if (trackImage) ctx.drawImage(*trackImage, b, ContentMode::ScaleToFill);
    else ctx.fillRect(b, trackTintColor);
    if (progressImage) ctx.drawImage(*progressImage, done, ContentMode::ScaleToFill);
    else ctx.fillRect(done, progressTintColor);
}

}  // namespace pf
