#pragma once
#include <gtest/gtest.h>

#include "platform/foundation/Clock.h"
#include "platform/foundation/Keychain.h"
#include "platform/foundation/Reset.h"
#include "platform/foundation/Sandbox.h"

// A clean slate for each test: virtual time, a temporary home and keychain, fresh singletons.
class CoreRecordsTest : public ::testing::Test {
protected:
    void SetUp() override {
        pf::resetAll();
        pf::Clock::useVirtual();
        pf::Sandbox::useTemporaryHome();
        pf::Keychain::useTemporaryDirectory();
    }
    void TearDown() override { pf::resetAll(); }
};
