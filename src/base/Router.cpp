#include "base/Router.h"

#include <map>

#include "core/ProcessValue.h"
#include "platform/controllers/NavigationController.h"
#include "platform/controllers/ViewController.h"
#include "platform/foundation/Reset.h"

namespace {

struct Table {
    std::map<std::string, Router::ScreenFactory> screens;
    std::map<std::string, Router::Action> actions;
};

ProcessValue<Table> routeTable;

Table& table() { return *routeTable; }

}  // namespace

void Router::registerScreen(const std::string& route, ScreenFactory factory) {
    table().screens[route] = std::move(factory);
}

void Router::registerAction(const std::string& route, Action action) { table().actions[route] = std::move(action); }

bool Router::hasRoute(const std::string& route) {
    return table().screens.count(route) > 0 || table().actions.count(route) > 0;
}

std::shared_ptr<pf::ViewController> Router::screen(const std::string& route, const pf::Value& params) {
    auto it = table().screens.find(route);
    if (it == table().screens.end() || !it->second) return nullptr;
    // A copy: the factory may register routes itself.
    ScreenFactory factory = it->second;
    return factory(params);
}

bool Router::push(const pf::ViewController& from, const std::string& route, const pf::Value& params,
                  bool animated) {
    auto nav = from.navigationController();
    if (!nav) return false;
    auto vc = screen(route, params);
    if (!vc) return false;
    nav->pushViewController(vc, animated);
    return true;
}

bool Router::perform(const std::string& route, const pf::Value& params,
                     const std::shared_ptr<pf::ViewController>& from, Completion done) {
    auto it = table().actions.find(route);
    if (it == table().actions.end() || !it->second) return false;
    Action action = it->second;
    action(params, from, std::move(done));
    return true;
}
