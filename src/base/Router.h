#pragma once
// Router: how screens open each other. A route is a name ("messages/notificationCenter") with a
// pf::Value of parameters (a dictionary, or nil).
//
// - Screen routes make a screen: each feature registers the screens it owns, and a feature that
//   opens another feature's screen asks for it by name, so features never include each other.
//   push() makes the screen and pushes it on the caller's navigation stack.
// - Action routes act on the application's root: the menu and its panes, the login sheet, the
//   forced logout. The application registers them (see Routes.h for the names). An action gets
//   the parameters, the screen that asked (may be nullptr) and a completion that it may call
//   with a result (the login sheet calls it with the login reply's `data` after a login).
//
// Routes are process-wide and dropped by pf::resetAll(); the application registers them all at
// launch, tests register the ones they use. Asking for an unknown route does nothing and answers
// nullptr / false.
#include <functional>
#include <memory>
#include <string>

#include "platform/foundation/Value.h"

namespace pf {
class ViewController;
}

class Router {
public:
    using ScreenFactory = std::function<std::shared_ptr<pf::ViewController>(const pf::Value& params)>;
    using Completion = std::function<void(const pf::Value& result)>;
    using Action = std::function<void(const pf::Value& params, const std::shared_ptr<pf::ViewController>& from,
                                      Completion done)>;

    // Registering again replaces the earlier registration.
    static void registerScreen(const std::string& route, ScreenFactory factory);
    static void registerAction(const std::string& route, Action action);
    static bool hasRoute(const std::string& route);

    // The screen of a screen route; nullptr for an unknown route or when the factory made none.
    static std::shared_ptr<pf::ViewController> screen(const std::string& route, const pf::Value& params = {});
    // Makes the screen and pushes it on `from`'s navigation stack. false when there is no screen
    // or `from` is in no navigation stack.
    static bool push(const pf::ViewController& from, const std::string& route, const pf::Value& params = {},
                     bool animated = true);
    // Runs an action route; false when no action is registered under that name.
    static bool perform(const std::string& route, const pf::Value& params = {},
                        const std::shared_ptr<pf::ViewController>& from = nullptr, Completion done = {});
};
