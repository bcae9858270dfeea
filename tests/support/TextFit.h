#pragma once
// Whether a text a screen shows reads whole: its line fits the label that draws it (a button's
// title label for a button), at its font or, for a label that shrinks its line to fit, at its
// smallest; and whether two views lie apart on screen.
#include <memory>
#include <string>

#include "platform/automation/ScreenDriver.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextMetrics.h"

namespace harness {

inline bool showsWhole(const std::shared_ptr<pf::View>& view) {
    auto label = std::dynamic_pointer_cast<pf::Label>(view);
    if (auto button = std::dynamic_pointer_cast<pf::Button>(view)) label = button->titleLabel();
    if (!label) return false;
    const double width = pf::TextMetrics::current().measure(label->attributedText(), label->font(),
                                                            pf::TextMetrics::kUnlimited, 1).width;
    const double least = label->adjustsFontSizeToFitWidth ? width * label->minimumScaleFactor : width;
    return least <= label->bounds().width() + 0.5;
}

inline bool showsWhole(const pf::ScreenDriver& d, const std::string& text) { return showsWhole(d.find(text)); }

// The two views' frames on screen do not meet.
inline bool apart(const std::shared_ptr<pf::View>& a, const std::shared_ptr<pf::View>& b) {
    return a && b && !a->convertRectTo(a->bounds(), nullptr).intersects(b->convertRectTo(b->bounds(), nullptr));
}

}  // namespace harness
