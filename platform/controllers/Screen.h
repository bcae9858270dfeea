#pragma once
// Screen: the main screen. Its size and scale come from the device profile.
#include "platform/ui/Geometry.h"

namespace pf {

class Screen {
public:
    static Screen& main();
    Rect bounds() const;               // points
    double scale() const;
    Rect nativeBounds() const;         // pixels
    // The screen mode in pixels (640×1136, 750×1334, 1242×2208 …).
    Size currentModeSize() const { return nativeBounds().size; }
    // Bounds less the status bar (20 points) unless the status bar is hidden.
    Rect applicationFrame() const;
};

}  // namespace pf
