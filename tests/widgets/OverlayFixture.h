#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/ui/View.h"
#include "platform/ui/Window.h"
#include "platform/automation/ScreenDriver.h"
#include "support/ScreenFixture.h"

// The screen fixture of the harness (375 × 667 screen, virtual clock, key window, the
// application's image catalogue), with a helper to add plain views to the key window.
class OverlayFixture : public harness::ScreenTest {
protected:

    std::shared_ptr<pf::View> addView(const pf::Rect& frame) {
        auto view = std::make_shared<pf::View>(frame);
        driver.window()->addSubview(view);
        return view;
    }

    // The subviews of `host` of type T, back to front.
    template <class T>
    static std::vector<std::shared_ptr<T>> subviewsOf(const pf::View& host) {
        std::vector<std::shared_ptr<T>> out;
        for (const auto& sub : host.subviews()) {
            if (auto t = std::dynamic_pointer_cast<T>(sub)) out.push_back(t);
        }
        return out;
    }

    pf::ScreenDriver& driver = d;
};
