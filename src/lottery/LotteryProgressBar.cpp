#include "lottery/LotteryProgressBar.h"

#include <algorithm>

#include "platform/ui/DrawContext.h"

LotteryProgressBar::LotteryProgressBar(const pf::Rect& frame) : View(frame) {
    backgroundColor = pf::Color::rgb255(243, 243, 243);
    layer().cornerRadius = 2.5;
    clipsToBounds = true;
    userInteractionEnabled = false;
}

void LotteryProgressBar::setProcess(double fraction) {
    fraction_ = fraction > 0 ? std::min(fraction, 1.0) : 0;  // NaN fails the test and reads as 0
    setNeedsDisplay();
}

void LotteryProgressBar::draw(pf::DrawContext& ctx) const {
    if (fraction_ <= 0) return;
    const pf::Rect b = bounds();
    // A line from the left edge to the fraction's point at half the height, its round caps inside
    // the track's clip.
    ctx.fillRoundedRect(pf::Rect(b.minX(), b.minY(), b.width() * fraction_, b.height()), b.height() / 2,
                        pf::Color::rgb255(240, 60, 70));
}
