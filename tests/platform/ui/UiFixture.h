#pragma once
#include <gtest/gtest.h>

#include <memory>

#include "platform/foundation/Clock.h"
#include "platform/foundation/Reset.h"
#include "platform/foundation/RunLoop.h"
#include "platform/ui/Window.h"
#include "UiPrinters.h"

// A clean slate for each test, virtual time and a visible key window of 375 × 667 points.
class UiTest : public ::testing::Test {
protected:
    void SetUp() override {
        pf::resetAll();
        pf::Clock::useVirtual();
        window = std::make_shared<pf::Window>(pf::Rect(0, 0, 375, 667));
        window->makeKeyAndVisible();
    }
    void TearDown() override {
        window.reset();
        pf::resetAll();
    }
    template <class V>
    std::shared_ptr<V> add(std::shared_ptr<V> v, const pf::Rect& frame) {
        v->setFrame(frame);
        window->addSubview(v);
        return v;
    }
    void pump(double seconds) { pf::RunLoop::main().pump(seconds); }

    std::shared_ptr<pf::Window> window;
};
