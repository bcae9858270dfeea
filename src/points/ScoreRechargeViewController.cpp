#include "points/ScoreRechargeViewController.h"

#include "core/SharedSelf.h"
#include "platform/controllers/NavigationController.h"

void ScoreRechargeViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    view()->accessibilityIdentifier = typeName();
}

long ScoreRechargeViewController::presetForShortfall(long shortfall) {
    constexpr long kStep = 500;
    if (shortfall <= kStep) return kStep;
    return (shortfall + kStep - 1) / kStep * kStep;
}

void ScoreRechargeViewController::toppedUp() {
    auto nav = navigationController();
    auto keep = sharedSelf(this);  // the completion may change the stack
    if (auto done = onToppedUp_) done(Routes::ToppedUp{});
    if (!nav) return;
    const auto& stack = nav->viewControllers();
    for (size_t i = 1; i < stack.size(); ++i) {
        if (stack[i].get() == this) {
            const auto opener = stack[i - 1];
            nav->popToViewController(opener, true);
            return;
        }
    }
}
