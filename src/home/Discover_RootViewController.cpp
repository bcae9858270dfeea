#include "home/Discover_RootViewController.h"

#include "base/Router.h"
#include "base/Routes.h"
#include "core/SharedSelf.h"
#include "platform/ui/Button.h"
#include "platform/vendor/Analytics.h"

void Discover_RootViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    view()->accessibilityIdentifier = typeName();
    auto flight = pf::Button::create();
    flight->setFrame({15, 84, 80, 40});
    flight->setTitle(kFlightTitle, pf::ControlState::Normal);
    flight->setTitleColor(pf::Color::black(), pf::ControlState::Normal);
    flight->titleLabel()->setFont(pf::Font::system(15));
    flight->addTarget(sharedSelf(this), &Discover_RootViewController::openFlightSearch, pf::ControlEvents::TouchUpInside);
    view()->addSubview(flight);
    auto hotel = pf::Button::create();
    hotel->setFrame({105, 84, 80, 40});
    hotel->setTitle(kHotelTitle, pf::ControlState::Normal);
    hotel->setTitleColor(pf::Color::black(), pf::ControlState::Normal);
    hotel->titleLabel()->setFont(pf::Font::system(15));
    hotel->addTarget(sharedSelf(this), &Discover_RootViewController::openHotelSearch, pf::ControlEvents::TouchUpInside);
    view()->addSubview(hotel);
}

void Discover_RootViewController::requestDiscoverData() { ++reloads_; }

void Discover_RootViewController::openFlightSearch() {
    pf::Analytics::shared().event("discover_btnType");
    pf::Analytics::shared().event("flight_home");
    Router::push(*this, Routes::kFlightSearch);
}

void Discover_RootViewController::openHotelSearch() { Router::push(*this, Routes::kHotelResult); }
