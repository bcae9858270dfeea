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
    std::map<std::string, Router::ResultScreenFactory> screens;
    std::map<std::string, Router::Action> actions;
    std::map<std::string, std::any> typedActions;
    std::map<std::string, std::any> typedScreens;
    std::vector<ReturnPoint> returnPoints;
};

ProcessValue<Table> routeTable;

Table& table() { return *routeTable; }

std::shared_ptr<pf::ViewController> makeScreen(const std::string& route, const pf::Value& params,
                                               Router::Completion result) {
    auto it = table().screens.find(route);
    if (it == table().screens.end() || !it->second) return nullptr;
    // A copy: the factory may register routes itself.
    Router::ResultScreenFactory factory = it->second;
    return factory(params, std::move(result));
}

bool pushScreen(const pf::ViewController& from, const std::string& route, const pf::Value& params,
                Router::Completion result, bool animated) {
    auto nav = from.navigationController();
    if (!nav) return false;
    auto vc = makeScreen(route, params, std::move(result));
    if (!vc) return false;
    nav->pushViewController(vc, animated);
    return true;
}

}  // namespace

void Router::registerScreen(const std::string& route, ScreenFactory factory) {
    if (!factory) {
        table().screens[route] = nullptr;
        return;
    }
    table().screens[route] = [factory = std::move(factory)](const pf::Value& params, Completion) {
        return factory(params);
    };
}

void Router::registerScreenWithResult(const std::string& route, ResultScreenFactory factory) {
    table().screens[route] = std::move(factory);
}

void Router::registerAction(const std::string& route, Action action) { table().actions[route] = std::move(action); }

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
    return table().screens.count(route) > 0 || table().actions.count(route) > 0 ||
           table().typedActions.count(route) > 0 || table().typedScreens.count(route) > 0;
}

std::shared_ptr<pf::ViewController> Router::screen(const std::string& route, const pf::Value& params) {
    return makeScreen(route, params, nullptr);
}

bool Router::push(const pf::ViewController& from, const std::string& route, const pf::Value& params,
                  bool animated) {
    return pushScreen(from, route, params, nullptr, animated);
}

bool Router::pushForResult(const pf::ViewController& from, const std::string& route, const pf::Value& params,
                           Completion result, bool animated) {
    return pushScreen(from, route, params, std::move(result), animated);
}

bool Router::perform(const std::string& route, const pf::Value& params,
                     const std::shared_ptr<pf::ViewController>& from, Completion done) {
    auto it = table().actions.find(route);
    if (it == table().actions.end() || !it->second) return false;
    Action action = it->second;
    action(params, from, std::move(done));
    return true;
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
