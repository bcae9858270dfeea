#pragma once
// The notice overlays (widgets/ProgressOverlay) as a test reads them: the icon of the notice that
// shows a text, so that a failure is told apart from a success.
//
//   EXPECT_EQ(harness::noticeIcon(d, "支付成功"), ProgressOverlayPCM::kSuccessIcon);
#include <memory>
#include <string>

#include "platform/automation/ScreenDriver.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "widgets/ProgressOverlay.h"

namespace harness {

// The picture an overlay shows on screen, by its catalogue name: "(none)" when it shows none.
inline std::string overlayIcon(const pf::ScreenDriver& d, const std::shared_ptr<pf::View>& overlay) {
    for (const auto& shown : d.visibleViews()) {
        auto picture = std::dynamic_pointer_cast<pf::ImageView>(shown);
        if (picture && picture->image() && picture->isDescendantOf(overlay.get())) return picture->image()->name();
    }
    return "(none)";
}

// The icon's name of the overlay showing `text`: "(none)" for an overlay without one, "" when no
// overlay shows the text.
inline std::string noticeIcon(const pf::ScreenDriver& d, const std::string& text) {
    for (auto v = d.find(text); v; v = v->superview()) {
        if (auto overlay = std::dynamic_pointer_cast<ProgressOverlay>(v)) return overlayIcon(d, overlay);
    }
    return "";
}

}  // namespace harness
