#include "personal/PCMViewController.h"

#include "base/Contracts.h"
#include "base/Router.h"
#include "base/Routes.h"
#include "base/screens/FriendsScreens.h"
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
    auto addEntry = [this](const char* title, double y, void (PCMViewController::*action)()) {
        auto entry = pf::Button::create();
        entry->setFrame(pf::Rect(0, y, pf::Screen::main().bounds().size.width, 44));
        entry->backgroundColor = pf::Color::white();
        entry->setTitle(title, pf::ControlState::Normal);
        entry->setTitleColor(pf::Color::rgb255(51, 51, 51), pf::ControlState::Normal);
        entry->addTarget(sharedSelf(this), action, pf::ControlEvents::TouchUpInside);
        view()->addSubview(entry);
    };
    addEntry(kUnpaidOrdersTitle, 10, &PCMViewController::unpaidOrders);
    addEntry(kMyFriendsTitle, 64, &PCMViewController::myFriends);
}

void PCMViewController::unpaidOrders() {
    whenLoggedIn([](PCMViewController& self) {
        pf::Analytics::shared().event("login_unpaidRecord");
        Router::push(self, Routes::kHotelOrderList, {.title = kUnpaidOrdersTitle, .orderStatus = "1"});
    });
}

void PCMViewController::myFriends() {
    whenLoggedIn([](PCMViewController& self) { Router::push(self, Routes::kMyFriends, {}); });
}

void PCMViewController::whenLoggedIn(std::function<void(PCMViewController&)> action) {
    std::weak_ptr<PCMViewController> weak = sharedSelf(this);
    auto open = [weak, action = std::move(action)] {
        if (auto self = weak.lock()) action(*self);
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
