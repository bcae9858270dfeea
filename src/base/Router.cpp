#include "base/Router.h"

#include <algorithm>
#include <map>

#include "core/ProcessValue.h"
#include "platform/controllers/NavigationController.h"
#include "platform/controllers/ViewController.h"
#include "platform/foundation/Reset.h"

namespace {

struct ReturnPoint {
    std::weak_ptr<const pf::ViewController> screen;
    std::string kind;
};

struct Table {
    std::map<std::string, std::any> typedActions;
    std::map<std::string, std::any> typedScreens;
    std::vector<ReturnPoint> returnPoints;
};

ProcessValue<Table> routeTable;

Table& table() { return *routeTable; }

}  // namespace

void Router::registerTypedAction(const std::string& route, std::any action) {
    table().typedActions[route] = std::move(action);
}

const std::any* Router::typedAction(const std::string& route) {
    auto it = table().typedActions.find(route);
    return it == table().typedActions.end() ? nullptr : &it->second;
}

void Router::registerTypedScreen(const std::string& route, std::any factory) {
    table().typedScreens[route] = std::move(factory);
}

const std::any* Router::typedScreen(const std::string& route) {
    auto it = table().typedScreens.find(route);
    return it == table().typedScreens.end() ? nullptr : &it->second;
}

bool Router::pushMade(const pf::ViewController& from, const std::function<std::shared_ptr<pf::ViewController>()>& make,
                      bool animated) {
    auto nav = from.navigationController();
    if (!nav) return false;
    auto vc = make();
    if (!vc) return false;
    nav->pushViewController(vc, animated);
    return true;
}

bool Router::hasRoute(const std::string& route) {
    return table().typedActions.count(route) > 0 || table().typedScreens.count(route) > 0;
}

std::weak_ptr<const pf::ViewController> Router::weakOf(const pf::ViewController& screen) {
    return screen.weak_from_this();
}

void Router::returnTo(const std::weak_ptr<const pf::ViewController>& screen) {
    auto held = std::const_pointer_cast<pf::ViewController>(screen.lock());
    auto nav = held ? held->navigationController() : nullptr;
    if (nav) nav->popToViewController(held, true);
}

void Router::markReturnPoint(const pf::ViewController& screen, const std::string& kind) {
    auto& points = table().returnPoints;
    std::erase_if(points, [](const ReturnPoint& p) { return p.screen.expired(); });
    points.push_back({screen.weak_from_this(), kind});
}

bool Router::popToReturnPoint(const pf::ViewController& from, const std::vector<std::string>& kinds, bool animated) {
    auto nav = from.navigationController();
    if (!nav) return false;
    const auto& points = table().returnPoints;
    auto marked = [&](const std::shared_ptr<pf::ViewController>& screen) {
        return std::any_of(points.begin(), points.end(), [&](const ReturnPoint& p) {
            return p.screen.lock() == screen && std::find(kinds.begin(), kinds.end(), p.kind) != kinds.end();
        });
    };
    // The stack is root first: the first marked screen is the lowest.
    for (const auto& screen : nav->viewControllers()) {
        if (marked(screen)) {
            nav->popToViewController(screen, animated);
            return true;
        }
    }
    return false;
}
