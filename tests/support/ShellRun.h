#pragma once
// The whole application run through the program's shell at the prompt, as a person types at it:
// a driver of its own (the application brings its window), the application's delegate, every
// service base at one address. Each step (the start, a command) is noted with the seconds it took
// on the application's clock and in real time, and the reply wait the shell counted. The tests
// read the clock and the count; the benchmark suite reads the real seconds.
#include <chrono>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "app/AppDelegate.h"
#include "app/DemoShell.h"
#include "core/AppSettings.h"
#include "core/BuildPaths.h"
#include "platform/automation/ScreenDriver.h"
#include "platform/controllers/Application.h"
#include "platform/foundation/Clock.h"
#include "platform/foundation/Sandbox.h"

namespace harness {

class ShellRun {
public:
    struct Took {
        double clock = 0, real = 0, waited = 0;
    };

    ShellRun(const std::string& base, bool virtualClock) : driver_(options(virtualClock)), shell_(driver_, out_) {
        pf::Sandbox::setBundlePath(BuildPaths::resourcesDir());
        for (auto set : {&AppSettings::setMainBase, &AppSettings::setPointsBase, &AppSettings::setOpenBase}) {
            (AppSettings::shared().*set)(base);
        }
        pf::Application::shared().setDelegate(AppDelegate::create());
    }
    ~ShellRun() {
        pf::Application::shared().terminate();
        pf::Sandbox::setBundlePath(bundle_);
    }
    ShellRun(const ShellRun&) = delete;
    ShellRun& operator=(const ShellRun&) = delete;

    // The interactive start, until the first prompt.
    void start() {
        noted([this] { shell_.launch(/*interactive=*/true); });
    }
    // A line typed at the prompt.
    void type(const std::string& command) {
        std::istringstream line(command + "\n");
        noted([&] { shell_.runInteractive(line); });
    }
    const std::vector<Took>& took() const { return took_; }
    std::string printed() const { return out_.str(); }

private:
    static pf::ScreenDriver::Options options(bool virtualClock) {
        pf::ScreenDriver::Options options;
        options.virtualClock = virtualClock;
        options.makeWindow = false;
        return options;
    }
    void noted(const std::function<void()>& step) {
        const double clock = pf::Clock::now();
        const auto real = std::chrono::steady_clock::now();
        step();
        took_.push_back({pf::Clock::now() - clock,
                         std::chrono::duration<double>(std::chrono::steady_clock::now() - real).count(), shell_.replyWaited()});
    }

    pf::ScreenDriver driver_;
    const std::string bundle_ = pf::Sandbox::bundlePath();
    std::ostringstream out_;
    DemoShell shell_;
    std::vector<Took> took_;
};

}  // namespace harness
