// Program entry: starts the application on the real clock, with the embedded demo service when
// no service base is configured, and hands the screen to the shell (interactive, or a script).
//   qorvane [--home DIR] [--service URL] [--script FILE]
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>
#include <memory>
#include <string>

#include "app/AppDelegate.h"
#include "app/DemoService.h"
#include "app/DemoShell.h"
#include "core/AppSettings.h"
#include "home/updateVersionView.h"
#include "platform/controllers/Application.h"
#include "platform/foundation/Sandbox.h"
#include "support/Driver.h"

int main(int argc, char** argv) {
    std::string home, service, script;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg == "--home" && i + 1 < argc) {
            home = argv[++i];
        } else if (arg == "--service" && i + 1 < argc) {
            service = argv[++i];
        } else if (arg == "--script" && i + 1 < argc) {
            script = argv[++i];
        } else {
            std::fprintf(stderr, "usage: qorvane [--home DIR] [--service URL] [--script FILE]\n");
            return 2;
        }
    }

    qvt::Driver::Options options;
    options.virtualClock = false;
    options.temporarySandbox = false;
    options.makeWindow = false;  // the application makes its own
    qvt::Driver driver(options);
    if (!home.empty()) pf::Sandbox::setHome(home);
    pf::Sandbox::setBundlePath(QV_RESOURCES_DIR);

    // Service: --service, else the settings file and environment, else the embedded demo.
    auto& settings = AppSettings::shared();
    settings.load();
    std::unique_ptr<DemoService> demo;
    if (!service.empty()) {
        settings.setMainBase(service);
        settings.setPointsBase(service);
        settings.setOpenBase(service);
    } else if (settings.mainBase().empty()) {
        demo = std::make_unique<DemoService>();
        if (demo->start().empty()) {
            std::fprintf(stderr, "qorvane: the demo service could not start\n");
            return 1;
        }
        demo->applyTo(settings);
    }

    auto& app = pf::Application::shared();
    // A refused forced update ends the program (user defaults are already on disk).
    updateVersionView::setProcessEndHandler([] {
        pf::Application::shared().terminate();
        std::exit(0);
    });
    app.setDelegate(AppDelegate::create());
    app.launch();
    driver.pump(0.5);

    std::printf("qorvane: application home %s, service %s\n", pf::Sandbox::home().c_str(),
                demo ? "embedded demo" : settings.mainBase().c_str());
    DemoShell shell(driver, std::cout);
    int result = 0;
    if (!script.empty()) {
        std::ifstream in(script);
        if (!in) {
            std::fprintf(stderr, "qorvane: cannot read %s\n", script.c_str());
            result = 2;
        } else {
            result = shell.runScript(in);
        }
    } else {
        result = shell.runInteractive(std::cin);
    }
    app.terminate();
    return result;
}
