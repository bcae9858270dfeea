#pragma once
// How much of a draw's progress bar its red fill covers, read from the bar as it is drawn: the
// share of the pixels along its middle that show the fill's red (240, 60, 70).
#include <cstdint>

#include "lottery/LotteryProgressBar.h"
#include "platform/draw/Snapshot.h"

inline double drawnFill(const LotteryProgressBar& bar) {
    const pf::Bitmap drawn = pf::drawView(bar, 1);
    if (drawn.width <= 0) return -1;
    int red = 0;
    for (int x = 0; x < drawn.width; ++x) {
        const uint32_t p = drawn.pixel(x, drawn.height / 2);
        if (int(p >> 24) > 200 && int((p >> 16) & 0xFF) < 120) ++red;
    }
    return double(red) / drawn.width;
}
