#pragma once
// The notice overlays (widgets/ProgressOverlay) as a test reads them: the icon of the notice that
// shows a text, so that a failure is told apart from a success.
//
//   EXPECT_EQ(harness::noticeIcon(d, "支付成功"), ProgressOverlayPCM::kSuccessIcon);
#include <memory>
#include <string>

#include "platform/automation/ScreenDriver.h"
#include "widgets/ProgressOverlay.h"

namespace harness {

// The icon's name of the overlay showing `text`: "(none)" for an overlay without one, "" when no
// overlay shows the text.
inline std::string noticeIcon(const pf::ScreenDriver& d, const std::string& text) {
    for (auto v = d.find(text); v; v = v->superview()) {
        if (auto overlay = std::dynamic_pointer_cast<ProgressOverlay>(v)) {
            return overlay->icon() ? overlay->icon()->name() : std::string("(none)");
        }
    }
    return "";
}

}  // namespace harness
