#pragma once
// The alert in front, as a test reads it: its title, message and button titles (all empty and
// `shown` false when no alert is up); and how many alerts show a message.
#include <string>
#include <vector>

#include "platform/controllers/ShownAlert.h"

namespace harness {

struct Front {
    std::string title, message;
    std::vector<std::string> buttons;
    bool shown = false;
};

inline Front frontAlert() {
    Front f;
    if (auto a = pf::ShownAlert::front()) {
        f.shown = true;
        f.title = a->alertTitle();
        f.message = a->alertMessage();
        f.buttons = a->buttonTitles();
    }
    return f;
}

// How many alerts and sheets on screen now show `message`, one over another counting each.
inline size_t alertsShowing(const std::string& message) {
    size_t n = 0;
    for (const auto& a : pf::ShownAlert::visible()) n += a->alertMessage() == message;
    return n;
}

}  // namespace harness
