// The main of every test program: the test framework's, with the fake service's strays failing
// the test that was running when its service went (support/FakeService.h).
#include <gtest/gtest.h>

#include "support/FakeService.h"

namespace {

void failTheTest(const std::source_location& madeAt, const std::string& strays) {
    ADD_FAILURE_AT(madeAt.file_name(), int(madeAt.line())) << strays;
}

}  // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    harness::FakeService::setStrayReporter(&failTheTest);
    return RUN_ALL_TESTS();
}
