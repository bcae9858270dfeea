#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/foundation/Clock.h"
#include "platform/foundation/Reset.h"
#include "platform/lists/ListErrors.h"
#include "platform/ui/View.h"

// A clean slate for each test, virtual time, and list errors collected instead of printed.
class ListsTest : public ::testing::Test {
protected:
    void SetUp() override {
        pf::resetAll();
        pf::Clock::useVirtual();
        pf::setListErrorHandler([this](const pf::View&, const std::string& m) { errors.push_back(m); });
    }
    void TearDown() override { pf::resetAll(); }

    std::vector<std::string> errors;
};
