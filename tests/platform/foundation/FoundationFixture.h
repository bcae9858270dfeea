#pragma once
#include <gtest/gtest.h>

#include "platform/foundation/Clock.h"
#include "platform/foundation/Reset.h"
#include "platform/foundation/Sandbox.h"
#include "platform/foundation/TimeZone.h"

// A clean slate for each test: virtual time, a temporary home, the Shanghai zone.
class FoundationTest : public ::testing::Test {
protected:
    void SetUp() override {
        pf::resetAll();
        pf::Clock::useVirtual();
        pf::Sandbox::useTemporaryHome();
        pf::TimeZone::setDeviceZone("Asia/Shanghai");
    }
    void TearDown() override { pf::resetAll(); }
};
