#pragma once
// Shared pieces of the controller tests: a clean platform on the virtual clock, a screen
// that records its lifecycle into one log, and a finder for views by their text.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/controllers/Screen.h"
#include "platform/controllers/ViewController.h"
#include "platform/foundation/Clock.h"
#include "platform/foundation/Reset.h"
#include "platform/foundation/RunLoop.h"
#include "platform/ui/Window.h"

namespace pf::testing {

// Every recorded event, space separated ("B.load A.willDis B.willApp").
inline std::string& eventLog() {
    static std::string log;
    return log;
}
inline void record(const std::string& e) { eventLog() += (eventLog().empty() ? "" : " ") + e; }
inline std::string takeLog() {
    std::string out = std::move(eventLog());
    eventLog().clear();
    return out;
}

class RecordingScreen : public ViewController {
public:
    explicit RecordingScreen(std::string name) : name_(std::move(name)) { setTitle(name_); }
    void viewDidLoad() override { record(name_ + ".load"); }
    void viewWillAppear(bool) override { record(name_ + ".willApp"); }
    void viewDidAppear(bool) override { record(name_ + ".didApp"); }
    void viewWillDisappear(bool) override { record(name_ + ".willDis"); }
    void viewDidDisappear(bool) override { record(name_ + ".didDis"); }
    std::string typeName() const override { return "RecordingScreen"; }
    const std::string& name() const { return name_; }

private:
    std::string name_;
};

// A second kind of screen, to find one in a stack by its class.
class DetailScreen : public RecordingScreen {
public:
    using RecordingScreen::RecordingScreen;
    std::string typeName() const override { return "DetailScreen"; }
};

inline std::shared_ptr<View> findByText(const std::shared_ptr<View>& root, const std::string& text,
                                        const std::string& type = "") {
    if (!root) return nullptr;
    if (root->displayText() == text && (type.empty() || root->typeName() == type)) return root;
    for (auto& s : root->subviews()) {
        if (auto v = findByText(s, text, type)) return v;
    }
    return nullptr;
}

class ControllerTest : public ::testing::Test {
protected:
    void SetUp() override {
        resetAll();
        Clock::useVirtual();
        takeLog();
    }
    void TearDown() override {
        window.reset();
        resetAll();
        takeLog();
    }
    // A visible key window the size of the screen with `root` as its root controller.
    void showRoot(const std::shared_ptr<ViewController>& root) {
        window = std::make_shared<Window>(Screen::main().bounds());
        window->makeKeyAndVisible();
        window->setRootViewController(root);
        RunLoop::main().settle();
    }
    std::shared_ptr<Window> window;
};

}  // namespace pf::testing
