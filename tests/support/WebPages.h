#pragma once
// The web pages a screen shows: the last address its web view loaded, read from the screen's own
// views (the page's view is loaded first), "" when it shows none or loaded nothing yet.
#include <memory>
#include <string>

#include "platform/controllers/ViewController.h"
#include "platform/ui/View.h"
#include "platform/ui/WebView.h"

namespace harness {

inline std::string loadedAddress(const std::shared_ptr<pf::ViewController>& screen) {
    if (!screen) return "";
    std::string loaded;
    for (const auto& v : screen->view()->subviews()) {
        if (auto web = std::dynamic_pointer_cast<pf::WebView>(v); web && !web->loads().empty()) loaded = web->loads().back();
    }
    return loaded;
}

}  // namespace harness
