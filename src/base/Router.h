#pragma once
// Router: how screens open each other. A route is a name ("messages/notificationCenter") with its
// parameters.
//
// - Screen routes make a screen from a pf::Value of parameters: each feature registers the screens
//   it owns, and a feature that opens another feature's screen asks for it by name, so features
//   never include each other. push() makes the screen and pushes it on the caller's navigation
//   stack. A screen that hands a value back to the screen that opened it is registered with
//   registerScreenWithResult and opened with pushForResult: its factory gets the opener's
//   completion, which the screen calls with its result (never by casting the screen below it).
// - Action routes act: on the application's root (the menu and its panes, the login sheet, the
//   forced logout; untyped, a pf::Value each way), or on behalf of a caller (the payment keypad,
//   the traveller and contact pickers and forms; typed). An action gets the parameters, the screen
//   that asked (may be nullptr) and a completion that it may call with its outcome.
//   A typed action is named by an ActionRoute<Params, Outcome>, declared where both sides can
//   include it (Contracts.h): registering and performing it check the types at compile time.
// - Return points: a screen marks itself as a return point of a kind (for example "the booking
//   form or an order list"); a screen further up the stack returns to the lowest screen marked
//   with one of the kinds it names, without knowing the screens' classes.
//
// Routes are process-wide and dropped by pf::resetAll(); the application registers them all at
// launch, tests register the ones they use. Asking for an unknown route does nothing and answers
// nullptr / false.
#include <any>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/foundation/Value.h"

namespace pf {
class ViewController;
}

// The name of a typed action route: Params go in, Outcome comes back through the completion.
template <class Params, class Outcome>
struct ActionRoute {
    const char* name;
};

class Router {
public:
    using ScreenFactory = std::function<std::shared_ptr<pf::ViewController>(const pf::Value& params)>;
    using Completion = std::function<void(const pf::Value& result)>;
    // A screen factory that gets the opener's completion for the screen's result (empty when the
    // screen was opened without one).
    using ResultScreenFactory =
        std::function<std::shared_ptr<pf::ViewController>(const pf::Value& params, Completion result)>;
    using Action = std::function<void(const pf::Value& params, const std::shared_ptr<pf::ViewController>& from,
                                      Completion done)>;
    template <class Params, class Outcome>
    using TypedAction = std::function<void(const Params& params, const std::shared_ptr<pf::ViewController>& from,
                                           std::function<void(const Outcome&)> done)>;

    // Registering again replaces the earlier registration.
    static void registerScreen(const std::string& route, ScreenFactory factory);
    static void registerScreenWithResult(const std::string& route, ResultScreenFactory factory);
    static void registerAction(const std::string& route, Action action);
    template <class Params, class Outcome>
    static void registerAction(const ActionRoute<Params, Outcome>& route,
                               std::type_identity_t<TypedAction<Params, Outcome>> action) {
        registerTypedAction(route.name, std::any(std::move(action)));
    }
    static bool hasRoute(const std::string& route);

    // The screen of a screen route; nullptr for an unknown route or when the factory made none.
    static std::shared_ptr<pf::ViewController> screen(const std::string& route, const pf::Value& params = {});
    // Makes the screen and pushes it on `from`'s navigation stack. false when there is no screen
    // or `from` is in no navigation stack.
    static bool push(const pf::ViewController& from, const std::string& route, const pf::Value& params = {},
                     bool animated = true);
    // push() for a screen that hands a result back: `result` runs each time the screen hands one
    // (a screen registered without a result never calls it).
    static bool pushForResult(const pf::ViewController& from, const std::string& route, const pf::Value& params,
                              Completion result, bool animated = true);
    // Runs an action route; false when no action is registered under that name.
    static bool perform(const std::string& route, const pf::Value& params = {},
                        const std::shared_ptr<pf::ViewController>& from = nullptr, Completion done = {});
    // Runs a typed action route; false when none is registered under its name with these types.
    template <class Params, class Outcome>
    static bool perform(const ActionRoute<Params, Outcome>& route, const std::type_identity_t<Params>& params,
                        const std::shared_ptr<pf::ViewController>& from,
                        std::type_identity_t<std::function<void(const Outcome&)>> done = {}) {
        const std::any* held = typedAction(route.name);
        const auto* action = held ? std::any_cast<TypedAction<Params, Outcome>>(held) : nullptr;
        if (!action || !*action) return false;
        TypedAction<Params, Outcome> copy = *action;  // the action may register routes itself
        copy(params, from, std::move(done));
        return true;
    }

    // Marks `screen` as a return point of `kind` for as long as it lives.
    static void markReturnPoint(const pf::ViewController& screen, const std::string& kind);
    // Pops `from`'s navigation stack to the lowest screen marked with one of `kinds`; false (and
    // nothing popped) when the stack holds none.
    static bool popToReturnPoint(const pf::ViewController& from, const std::vector<std::string>& kinds,
                                 bool animated = true);

private:
    static void registerTypedAction(const std::string& route, std::any action);
    static const std::any* typedAction(const std::string& route);
};
