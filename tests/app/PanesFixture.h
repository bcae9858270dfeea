#pragma once
// The root menu, its swipe container and the base screens against the fake service: the screen
// fixture of the harness (without the opaque bars: the panes draw their own) and a small
// application delegate that builds the root as the real one does (a BaseNavigationController over
// a new menu).
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "widgets/ScreenServicePresenter.h"
#include "app/AppRoutes.h"
#include "support/Json.h"
#include "core/BuildPaths.h"
#include "base/BaseNavigationController.h"
#include "base/BaseViewController.h"
#include "app/KLCircleViewController.h"
#include "app/RootFlows.h"
#include "app/MenuViewController.h"
#include "core/AppSettings.h"
#include "home/HomeViewController.h"
#include "platform/controllers/AlertView.h"
#include "platform/controllers/Application.h"
#include "platform/controllers/Reachability.h"
#include "platform/foundation/Sandbox.h"
#include "platform/foundation/UserDefaults.h"
#include "platform/ui/Window.h"
#include "platform/vendor/Analytics.h"
#include "platform/automation/ScreenDriver.h"
#include "support/FakeService.h"
#include "support/RootRequests.h"
#include "support/ScreenFixture.h"

// A plain screen known by its name (its type name and view id).
class NamedScreen : public BaseViewController {
public:
    explicit NamedScreen(std::string name) : name_(std::move(name)) {}
    void viewDidLoad() override {
        BaseViewController::viewDidLoad();
        view()->accessibilityIdentifier = name_;
    }
    std::string typeName() const override { return name_; }

private:
    std::string name_;
};

class TestRoot : public pf::ApplicationDelegate, public RootPresenter {
public:
    explicit TestRoot(std::shared_ptr<pf::Window> window) : window_(std::move(window)) {}
    std::shared_ptr<pf::Window> window() const override { return window_; }
    void showRootViewController() override {
        ++builds;
        auto menu = std::make_shared<MenuViewController>();
        if (pending) menu->setPendingViewController(std::move(pending));
        nav = std::make_shared<BaseNavigationController>(menu);
        window_->setRootViewController(nav);
        window_->makeKeyAndVisible();
    }
    int builds = 0;
    std::shared_ptr<pf::ViewController> pending;
    std::shared_ptr<BaseNavigationController> nav;

private:
    std::shared_ptr<pf::Window> window_;
};

using harness::json;

// The views of class T in the application's windows, front window last.
template <class T>
std::vector<std::shared_ptr<T>> viewsOnScreen() {
    std::vector<std::shared_ptr<T>> out;
    std::function<void(const std::shared_ptr<pf::View>&)> walk = [&](const std::shared_ptr<pf::View>& v) {
        if (auto t = std::dynamic_pointer_cast<T>(v)) out.push_back(t);
        for (const auto& s : v->subviews()) walk(s);
    };
    for (const auto& w : pf::Window::windows()) walk(w);
    return out;
}

class PanesTest : public harness::ScreenTest {
protected:
    // The panes draw their own bars: no opaque navigation bars.
    PanesTest() : PanesTest(pf::ScreenDriver::Options{}) {}
    explicit PanesTest(const pf::ScreenDriver::Options& driver) : ScreenTest(Options{driver, false}) {}

    std::shared_ptr<TestRoot> root;

    void SetUp() override {
        ScreenTest::SetUp();
        service.notFound(harness::kRootRequests);
        // The flight search, which the panes' tiles and banners open, asks the open base for the
        // staff benefit as it appears.
        service.notFound({"api/dflight/order/checkOrderSubtracting"});
        AppSettings::shared().setClientCredential("0123456789ABCDEF0123456789ABCDEF");
        pf::Reachability::shared()->setReachable(true);
        // The home pane's first-use guide would cover the container: it has been seen.
        pf::UserDefaults::standard().setBool("guideOPLoaded", true);
        root = std::make_shared<TestRoot>(d.window());
        pf::Application::shared().setDelegate(root);
        AppRoutes::registerAll();
        ScreenServicePresenter::install();
    }
    void TearDown() override {
        pf::Application::shared().setDelegate(nullptr);
        ScreenTest::TearDown();
    }

    // Builds the root and lets the menu push its container; the fixture's stack (push, top) is the
    // root's from then on.
    void start() {
        root->showRootViewController();
        ScreenTest::nav = root->nav;
        d.pump(0);
    }

    // The root's navigation stack (the one the last root built holds).
    std::shared_ptr<BaseNavigationController> nav() const { return root->nav; }
    std::shared_ptr<MenuViewController> menu() const {
        return std::dynamic_pointer_cast<MenuViewController>(root->nav->viewControllers().front());
    }
    std::shared_ptr<KLCircleViewController> circle() const { return menu()->circleVC(); }

    // The stack as type names, root first.
    std::vector<std::string> stack() const {
        std::vector<std::string> names;
        for (auto& vc : root->nav->viewControllers()) names.push_back(vc->typeName());
        return names;
    }

    static std::vector<std::string> events() { return pf::Analytics::shared().events(); }
    static std::vector<std::shared_ptr<pf::AlertView>> alerts() { return pf::AlertView::visibleAlerts(); }

    // The panes that reload by asking for their banners: the games pane ("common/ad" scope "3")
    // and the discover pane (scope "2").
    static constexpr const char* kGamesBanners = "3";
    static constexpr const char* kDiscoverBanners = "2";
    // How many times the banners of `scope` were asked for.
    size_t bannersAsked(const std::string& scope) const {
        const auto asked = service.requests("common/ad");
        return size_t(std::count_if(asked.begin(), asked.end(),
                                    [&](const auto& r) { return r.fields["scope"].asString() == scope; }));
    }
};
