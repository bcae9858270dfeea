#pragma once
// KLContainerViewController: the wrapper of one pane of the swipe container; it holds the pane
// screen as its child and gives it its whole view.
#include <memory>
#include <string>

#include "platform/controllers/ViewController.h"

class KLContainerViewController : public pf::ViewController {
public:
    explicit KLContainerViewController(std::shared_ptr<pf::ViewController> viewController);

    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;

    // The screen placed in the wrapper.
    std::shared_ptr<pf::ViewController> viewController() const { return viewController_; }

    std::string typeName() const override { return "KLContainerViewController"; }

private:
    std::shared_ptr<pf::ViewController> viewController_;
};
