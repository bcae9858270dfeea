#pragma once
// The alert in front, as a test reads it: its title, message and button titles (all empty and
// `shown` false when no alert is up).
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

}  // namespace harness
