#pragma once
// The cases of a table that could not be made here (another user's file where the test is not
// root, a mount or a namespace where the system allows none), each named on a line of the test's
// output. The test is reported skipped only when no case ran at all: the cases that ran stand.
#include <gtest/gtest.h>

#include <iostream>
#include <string>
#include <vector>

namespace harness {

inline void sayNotMade(const std::vector<std::string>& notMade, size_t ran, const std::string& why) {
    if (notMade.empty()) return;
    std::string names;
    for (const auto& name : notMade) names += "\n  " + name;
    if (ran == 0) GTEST_SKIP() << why << "; no case ran:" << names;
    std::cout << "[ NOT MADE ] " << why << "; " << ran << " cases ran, these could not be made:" << names << std::endl;
    ::testing::Test::RecordProperty("notMade", std::to_string(notMade.size()));
}

}  // namespace harness
