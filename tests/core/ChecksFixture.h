#pragma once
#include <gtest/gtest.h>

#include "platform/controllers/Device.h"
#include "platform/foundation/Clock.h"
#include "platform/foundation/Reset.h"
#include "platform/foundation/Sandbox.h"
#include "platform/foundation/TimeZone.h"

// A clean slate for the helpers' tests: virtual time (2026-01-15 10:00:00 in Shanghai), a
// temporary home, the Shanghai zone and the default device.
class ChecksTest : public ::testing::Test {
protected:
    void SetUp() override {
        pf::resetAll();
        pf::Clock::useVirtual();
        pf::Sandbox::useTemporaryHome();
        pf::TimeZone::setDeviceZone("Asia/Shanghai");
    }
    void TearDown() override { pf::resetAll(); }
};
