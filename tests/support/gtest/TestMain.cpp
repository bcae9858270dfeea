// The main of every test program: the test framework's, with the fake service's strays failing
// the test that was running when its service went (support/FakeService.h), and a finder of the
// screen driver that could mean more than one view failing the test that used it.
#include <gtest/gtest.h>

#include "platform/automation/ScreenDriver.h"
#include "support/FakeService.h"

namespace {

void failTheTest(const std::source_location& madeAt, const std::string& strays) {
    ADD_FAILURE_AT(madeAt.file_name(), int(madeAt.line())) << strays;
}

}  // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    harness::FakeService::setStrayReporter(&failTheTest);
    pf::ScreenDriver::setAmbiguityReporter([](const std::string& message) { ADD_FAILURE() << message; });
    return RUN_ALL_TESTS();
}
