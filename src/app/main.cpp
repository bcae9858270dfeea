// Program entry: starts the application headless, lets it run its start-up for a moment and
// prints the first screen.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "app/AppDelegate.h"
#include "home/updateVersionView.h"
#include "platform/controllers/Application.h"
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

    auto& app = pf::Application::shared();
    // A refused forced update ends the program (user defaults are already on disk).
    updateVersionView::setProcessEndHandler([] {
        pf::Application::shared().terminate();
        std::exit(0);
    });
    app.setDelegate(AppDelegate::create());
    app.launch();
    driver.pump(0.5);

    std::printf("qorvane: application home %s\n", pf::Sandbox::home().c_str());
    std::string screen = driver.describe();
    std::printf("%s", screen.empty() ? "(empty screen)\n" : screen.c_str());
    app.terminate();
    return 0;
}
