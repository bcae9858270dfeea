#include "app/KLContainerViewController.h"

KLContainerViewController::KLContainerViewController(std::shared_ptr<pf::ViewController> viewController)
    : viewController_(std::move(viewController)) {}

void KLContainerViewController::viewDidLoad() {
    pf::ViewController::viewDidLoad();
    if (!viewController_) return;
    addChildViewController(viewController_);
    auto v = viewController_->view();
    v->setFrame(view()->bounds());
    view()->addSubview(v);
    viewController_->didMoveToParentViewController(this);
}

void KLContainerViewController::viewDidLayoutSubviews() {
    pf::ViewController::viewDidLayoutSubviews();
    if (viewController_ && viewController_->isViewLoaded()) viewController_->view()->setFrame(view()->bounds());
}
