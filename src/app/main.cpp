// Program entry: starts the platform headless and prints the first screen.
#include <cstdio>
#include <cstring>
#include <string>

#include "platform/foundation/Sandbox.h"
#include "support/Driver.h"

int main(int argc, char** argv) {
    std::string home;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--home") == 0 && i + 1 < argc) home = argv[++i];
    }
    qvt::Driver::Options options;
    options.virtualClock = false;
    options.temporarySandbox = false;
    qvt::Driver driver(options);
    if (!home.empty()) pf::Sandbox::setHome(home);
    pf::Sandbox::setBundlePath(QV_RESOURCES_DIR);
    driver.pump(0);
    std::printf("qorvane: application home %s\n", pf::Sandbox::home().c_str());
    std::string screen = driver.describe();
    std::printf("%s", screen.empty() ? "(empty screen)\n" : screen.c_str());
    return 0;
}
