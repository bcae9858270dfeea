#pragma once
// How much of a draw's progress bar its red fill covers as a person sees it: the bar drawn in the
// view that holds it (a line that clips it, or the row), the share of the pixels along its middle,
// within what is seen of it, that show the fill's red (240, 60, 70).
#include <algorithm>
#include <cstdint>

#include "lottery/LotteryProgressBar.h"
#include "platform/draw/Snapshot.h"

inline double drawnFill(const LotteryProgressBar& bar) {
    const auto holder = bar.superview();
    if (!holder) return -1;
    const pf::Bitmap drawn = pf::drawView(*holder, 1);
    const pf::Rect frame = bar.frame();
    const int from = int(std::max(frame.minX(), 0.0));
    const int to = int(std::min({frame.maxX(), holder->bounds().width(), double(drawn.width)}));
    const int y = int(std::clamp(frame.midY(), 0.0, double(drawn.height - 1)));
    if (to <= from) return -1;
    int red = 0;
    for (int x = from; x < to; ++x) {
        const uint32_t p = drawn.pixel(x, y);
        if (int(p >> 24) > 200 && int((p >> 16) & 0xFF) < 120) ++red;
    }
    return double(red) / (to - from);
}
