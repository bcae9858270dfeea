#pragma once
// The notice overlays (widgets/ProgressOverlay) as a test reads them: the icon of the notice that
// shows a text, so that a failure is told apart from a success, and the texts of every notice on
// screen.
//
//   EXPECT_EQ(harness::noticeIcon(d, "支付成功"), ProgressOverlayPCM::kSuccessIcon);
//   EXPECT_EQ(harness::noticesShown(d), std::vector<std::string>{"红包个数不能超过100个"});
#include <memory>
#include <string>
#include <vector>

#include "platform/automation/ScreenDriver.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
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

// The text of each notice on screen (an overlay that takes no touches), front first.
inline std::vector<std::string> noticesShown(const pf::ScreenDriver& d) {
    const auto shown = d.visibleViews();
    std::vector<std::string> texts;
    for (const auto& v : shown) {
        auto overlay = std::dynamic_pointer_cast<ProgressOverlay>(v);
        if (!overlay || overlay->userInteractionEnabled) continue;
        std::string text;
        for (const auto& inside : shown) {
            auto label = std::dynamic_pointer_cast<pf::Label>(inside);
            if (label && label->isDescendantOf(overlay.get())) text += label->text();
        }
        texts.push_back(text);
    }
    return texts;
}

}  // namespace harness
