// Program entry: starts the application on the real clock, with the embedded demo service when
// no service base is configured, and hands the screen to the shell (interactive, or a script).
//   qorvane [--home DIR] [--service URL] [--device WxH] [--script FILE] [--shot FILE.png]
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <string>

#include "app/AppDelegate.h"
#include "app/DemoService.h"
#include "app/DemoShell.h"
#include "core/AppSettings.h"
#include "core/BuildPaths.h"
#include "home/updateVersionView.h"
#include "platform/controllers/Application.h"
#include "platform/controllers/Device.h"
#include "platform/foundation/Sandbox.h"
#include "platform/automation/ScreenDriver.h"

namespace {

const char* kUsage =
    "usage: qorvane [--home DIR] [--service URL] [--device WxH] [--script FILE] [--shot FILE.png]\n"
    "  --device   the screen in points: 320x480, 320x568, 375x667 (the default) or 414x736\n"
    "  --shot     after the script (or the interactive shell), draw the screen to FILE.png\n";

std::optional<pf::DeviceProfile> deviceNamed(const std::string& name) {
    if (name == "320x480") return pf::DeviceProfile::Screen320x480;
    if (name == "320x568") return pf::DeviceProfile::Screen320x568;
    if (name == "375x667") return pf::DeviceProfile::Screen375x667;
    if (name == "414x736") return pf::DeviceProfile::Screen414x736;
    return std::nullopt;
}

}  // namespace

int main(int argc, char** argv) {
    std::string home, service, script, shot;
    pf::DeviceProfile device = pf::DeviceProfile::Screen375x667;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg == "--home" && i + 1 < argc) {
            home = argv[++i];
        } else if (arg == "--service" && i + 1 < argc) {
            service = argv[++i];
        } else if (arg == "--script" && i + 1 < argc) {
            script = argv[++i];
        } else if (arg == "--shot" && i + 1 < argc) {
            shot = argv[++i];
        } else if (arg == "--device" && i + 1 < argc) {
            auto profile = deviceNamed(argv[++i]);
            if (!profile) {
                std::fprintf(stderr, "qorvane: no device of %s points\n%s", argv[i], kUsage);
                return 2;
            }
            device = *profile;
        } else {
            std::fputs(kUsage, stderr);
            return 2;
        }
    }

    pf::ScreenDriver::Options options;
    options.device = device;
    options.virtualClock = false;
    options.temporarySandbox = false;
    options.makeWindow = false;  // the application makes its own
    pf::ScreenDriver driver(options);
    if (!home.empty()) pf::Sandbox::setHome(home);
    pf::Sandbox::setBundlePath(BuildPaths::resourcesDir());

    // Service: --service, else the settings file and environment, else the embedded demo.
    auto& settings = AppSettings::shared();
    settings.load();
    if (std::string problem = settings.problem(); !problem.empty()) {
        std::fprintf(stderr, "qorvane: %s; correct or remove it, the program does not start without it\n",
                     problem.c_str());
        return 1;
    }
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
        std::printf("qorvane: type help for the commands, quit to leave\n");
        result = shell.runInteractive(std::cin);
    }
    if (!shot.empty() && !shell.shot(shot) && result == 0) result = 1;
    app.terminate();
    return result;
}
