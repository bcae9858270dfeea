#include "personal/PCMViewController.h"

#include "base/Contracts.h"
#include "base/Router.h"
#include "base/Routes.h"
#include "base/screens/HotelScreens.h"
#include "core/GlobalUtils+Member.h"
#include "core/SharedSelf.h"
#include "platform/controllers/Screen.h"
#include "platform/ui/Button.h"
#include "platform/vendor/Analytics.h"
#include "platform/controllers/NavigationController.h"
#include "platform/foundation/UserDefaults.h"

void PCMViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    view()->accessibilityIdentifier = typeName();
    auto& defaults = pf::UserDefaults::standard();
    if (defaults.objectForKey("loginNumber").toString() == "1" && !defaults.boolForKey("isNewConsumer")) {
        defaults.setBool("isNewConsumer", true);
        defaults.synchronize();
        Router::perform(Contracts::kRegistrationCard, {.number = defaults.objectForKey("regisNumber").toString()},
                        nullptr);
    }
    edgesForExtendedLayout = pf::RectEdge::None;
    auto unpaid = pf::Button::create();
    unpaid->setFrame(pf::Rect(0, 10, pf::Screen::main().bounds().size.width, 44));
    unpaid->backgroundColor = pf::Color::white();
    unpaid->setTitle(kUnpaidOrdersTitle, pf::ControlState::Normal);
    unpaid->setTitleColor(pf::Color::rgb255(51, 51, 51), pf::ControlState::Normal);
    unpaid->addTarget(sharedSelf(this), &PCMViewController::unpaidOrders, pf::ControlEvents::TouchUpInside);
    view()->addSubview(unpaid);
}

void PCMViewController::unpaidOrders() {
    std::weak_ptr<PCMViewController> weak = sharedSelf(this);
    auto open = [weak] {
        auto self = weak.lock();
        if (!self) return;
        pf::Analytics::shared().event("login_unpaidRecord");
        Router::push(*self, Routes::kHotelOrderList, {.title = kUnpaidOrdersTitle, .orderStatus = "1"});
    };
    if (GlobalUtils::isUserLogin()) return open();
    Router::perform(Contracts::kLogin, {}, sharedSelf(this), [open](const Contracts::LoggedIn&) { open(); });
}

void PCMViewController::viewWillAppear(bool animated) {
    BaseViewController::viewWillAppear(animated);
    if (auto nav = navigationController()) nav->setNavigationBarHidden(false, true);
    auto& defaults = pf::UserDefaults::standard();
    defaults.setString("firstLoad", "NO");
    defaults.synchronize();
}

void PCMViewController::backHome() {
    if (auto nav = navigationController()) nav->popViewController(false);
}
