#pragma once
// BaseNavigationController: the application's navigation stack. Portrait only, swipe-back off;
// every screen pushed above the first one hides the bottom bar.
#include <memory>

#include "platform/controllers/NavigationController.h"

class BaseNavigationController : public pf::NavigationController {
public:
    BaseNavigationController();
    explicit BaseNavigationController(std::shared_ptr<pf::ViewController> root);

    // When the stack is not empty the pushed screen hides the bottom bar.
    void pushViewController(const std::shared_ptr<pf::ViewController>& vc, bool animated) override;

    pf::InterfaceOrientationMask supportedInterfaceOrientations() const override {
        return pf::InterfaceOrientationMask::Portrait;
    }
    bool shouldAutorotate() const override { return false; }
    std::string typeName() const override { return "BaseNavigationController"; }
};
