#include "base/BaseViewController.h"

#include <algorithm>

#include "core/ZQVNetworkHelper.h"
#include "platform/controllers/BarButtonItem.h"
#include "platform/controllers/NavigationController.h"
#include "platform/foundation/Timer.h"
#include "platform/ui/Animation.h"
#include "platform/ui/Button.h"
#include "widgets/ProgressOverlayPCM.h"

BaseViewController::BaseViewController() = default;
BaseViewController::~BaseViewController() = default;

std::weak_ptr<pf::AlertViewDelegate> BaseViewController::weakAlertDelegate() {
    auto self = std::dynamic_pointer_cast<BaseViewController>(weak_from_this().lock());
    return std::shared_ptr<pf::AlertViewDelegate>(self);
}

void BaseViewController::viewDidLoad() {
    pf::ViewController::viewDidLoad();
    auto back = pf::Button::create();
    back->setFrame({0, 0, 20, 20});
    back->setImage(pf::Image::named(kBackImage), pf::ControlState::Normal);
    back->accessibilityIdentifier = kBackImage;
    std::weak_ptr<BaseViewController> weak = std::dynamic_pointer_cast<BaseViewController>(weak_from_this().lock());
    back->addAction(
        [weak](pf::Control&) {
            if (auto self = weak.lock()) self->backHome();
        },
        pf::ControlEvents::TouchUpInside);
    navigationItem()->setLeftBarButtonItem(pf::BarButtonItem::withCustomView(back));
    navigationItem()->setRightBarButtonItem(nullptr);
    if (auto nav = navigationController()) nav->interactivePopGestureEnabled = false;
    view()->backgroundColor = pf::Color::white();

    // Only a screen whose view loads in a navigation stack: the panes load outside it (the menu
    // shows its own alert).
    if (!ZQVNetworkHelper::isConnectedToNetwork() && navigationController()) {
        pf::AlertView::create("", kNoNetworkMessage, {}, "确定")->show();
    }
}

void BaseViewController::viewWillAppear(bool animated) {
    pf::ViewController::viewWillAppear(animated);
    if (isFromNotification_) {
        if (auto nav = navigationController()) nav->setNavigationBarHidden(false, animated);
    }
}

void BaseViewController::backHome() {
    if (auto nav = navigationController()) nav->popViewController(true);
}

void BaseViewController::customAlert(const std::string& message) {
    pf::AlertView::create("提示", message, {}, "确认")->show();
}

void BaseViewController::customMBP(const std::string& message) { ProgressOverlayPCM::showError(message); }

std::shared_ptr<pf::AlertView> BaseViewController::showKeptAlert(std::shared_ptr<pf::AlertView> alert,
                                                                 ButtonEvent event) {
    // An alert asked for while the same one shows is not shown over it but answered with it
    // (pf::AlertView::show): its block runs with the button tapped on the one shown.
    alert->show();
    std::erase_if(alertEvents_, [](const KeptEvent& kept) { return kept.alert.expired(); });
    if (event) alertEvents_.push_back({alert, std::move(event)});
    return alert;
}

std::shared_ptr<pf::AlertView> BaseViewController::showAlertViewWithTitle(const std::string& title,
                                                                          const std::string& message,
                                                                          const std::vector<std::string>& buttonArray,
                                                                          const std::string& cancelButton,
                                                                          ButtonEvent buttonEvent) {
    auto alert = pf::AlertView::create(title, message, weakAlertDelegate(), cancelButton, buttonArray);
    return showKeptAlert(std::move(alert), std::move(buttonEvent));
}

std::shared_ptr<pf::AlertView> BaseViewController::showAlertViewWithTitle(
    const std::string& title, const std::string& message, const std::string& cancelButtonTitle,
    const std::vector<std::string>& otherButtonTitles, ButtonEvent buttonClick) {
    auto alert = pf::AlertView::create(title, message, weakAlertDelegate(), "", {});
    for (const auto& t : otherButtonTitles) alert->addButtonWithTitle(t);
    if (!cancelButtonTitle.empty()) alert->cancelButtonIndex = alert->addButtonWithTitle(cancelButtonTitle);
    if (alert->numberOfButtons() == 0) alert->cancelButtonIndex = alert->addButtonWithTitle("确定");
    return showKeptAlert(std::move(alert), std::move(buttonClick));
}

void BaseViewController::clickedButtonAtIndex(pf::AlertView& alert, long index) {
    auto it = std::find_if(alertEvents_.begin(), alertEvents_.end(),
                           [&alert](const KeptEvent& kept) { return kept.alert.lock().get() == &alert; });
    if (it == alertEvents_.end()) return;
    ButtonEvent event = std::move(it->event);
    alertEvents_.erase(it);
    std::weak_ptr<pf::ViewController> weak = weak_from_this();
    pf::Timer::scheduled(kAlertEventDelay, false, [weak, event, index](pf::Timer&) {
        if (weak.lock()) event(index);
    });
}

void BaseViewController::setStatusBarHiden(bool hidden) {
    if (hidden == statusBarHidden_) return;
    statusBarHidden_ = hidden;
    pf::animate(0.25, [this] { setNeedsStatusBarAppearanceUpdate(); });
}
