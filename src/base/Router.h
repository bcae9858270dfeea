#pragma once
// Router: how screens open each other. A route is a name ("messages/notificationCenter") with its
// parameters, declared with a parameter struct where every side can include it.
//
// - Screen routes make a screen from its parameters: each feature registers the screens it owns,
//   and a feature that opens another feature's screen asks for it by route, so features never
//   include each other. A screen route is named by a ScreenRoute<Params>, declared with its
//   parameter struct in base/screens/: the factory receives the struct and callers fill its named
//   fields, so a wrong field or type does not compile. push() makes the screen and pushes it on
//   the caller's navigation stack. A screen that hands a value back to the screen that opened it
//   is named by a ResultRoute<Params, Result> and opened with pushForResult: its factory gets the
//   opener's typed completion, which the screen calls with its result (never by casting the
//   screen below it).
// - Action routes act, named by an ActionRoute<Params, Outcome>: on the application's root (the
//   menu and its panes, a new root, the device's registration: RootRoutes.h), or on behalf of a
//   caller (the payment keypad, the traveller and contact pickers and forms: Contracts.h). An
//   action gets the parameters, the screen that asked (may be nullptr) and a completion that it
//   may call with its outcome; registering and performing it check the types at compile time.
// - Return points: a screen marks itself as a return point of a kind (for example "the booking
//   form or an order list"); a screen further up the stack returns to the lowest screen marked
//   with one of the kinds it names, without knowing the screens' classes.
//
// Routes are process-wide and dropped by pf::resetAll(); the application registers them all at
// launch, tests register the ones they use. Asking for an unknown route, or for a route with
// other types than it was registered with, does nothing and answers nullptr / false.
#include <any>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace pf {
class ViewController;
}

// The name of a typed action route: Params go in, Outcome comes back through the completion.
template <class Params, class Outcome>
struct ActionRoute {
    const char* name;
};

// A route whose screen takes no parameters.
struct NoParams {};

// The name of a typed screen route: the screen is made from a Params.
template <class Params>
struct ScreenRoute {
    const char* name;
};

// The name of a typed screen route whose screen hands a Result back to the screen that opened it.
template <class Params, class Result>
struct ResultRoute {
    const char* name;
};

class Router {
public:
    template <class Params, class Outcome>
    using TypedAction = std::function<void(const Params& params, const std::shared_ptr<pf::ViewController>& from,
                                           std::function<void(const Outcome&)> done)>;

    // Registering again replaces the earlier registration.
    template <class Params, class Outcome>
    static void registerAction(const ActionRoute<Params, Outcome>& route,
                               std::type_identity_t<TypedAction<Params, Outcome>> action) {
        registerTypedAction(route.name, std::any(std::move(action)));
    }
    // Typed screen routes: the factory gets the parameter struct (and, for a ResultRoute, the
    // opener's completion, empty when the screen was opened without one).
    template <class Params>
    static void registerScreen(const ScreenRoute<Params>& route,
                               std::type_identity_t<std::function<std::shared_ptr<pf::ViewController>(const Params&)>>
                                   factory) {
        registerTypedScreen(route.name, std::any(std::move(factory)));
    }
    template <class Params, class Result>
    static void registerScreen(
        const ResultRoute<Params, Result>& route,
        std::type_identity_t<std::function<std::shared_ptr<pf::ViewController>(
            const Params&, std::function<void(const Result&)>)>>
            factory) {
        registerTypedScreen(route.name, std::any(std::move(factory)));
    }
    // Whether a route (screen or action) is registered under the name.
    static bool hasRoute(const std::string& route);

    // The screen of a route made from its parameters (nullptr when none is registered under its
    // name with these types, or the factory made none); push() pushes it on `from`'s stack (false
    // when there is no screen or `from` is in no navigation stack); pushForResult() pushes it with
    // the completion that hears its result each time the screen hands one.
    template <class Params>
    static std::shared_ptr<pf::ViewController> screen(const ScreenRoute<Params>& route,
                                                      const std::type_identity_t<Params>& params = {}) {
        using Factory = std::function<std::shared_ptr<pf::ViewController>(const Params&)>;
        const std::any* held = typedScreen(route.name);
        const auto* factory = held ? std::any_cast<Factory>(held) : nullptr;
        if (!factory || !*factory) return nullptr;
        Factory copy = *factory;  // the factory may register routes itself
        return copy(params);
    }
    template <class Params, class Result>
    static std::shared_ptr<pf::ViewController> screen(const ResultRoute<Params, Result>& route,
                                                      const std::type_identity_t<Params>& params,
                                                      std::type_identity_t<std::function<void(const Result&)>> result = {}) {
        using Factory =
            std::function<std::shared_ptr<pf::ViewController>(const Params&, std::function<void(const Result&)>)>;
        const std::any* held = typedScreen(route.name);
        const auto* factory = held ? std::any_cast<Factory>(held) : nullptr;
        if (!factory || !*factory) return nullptr;
        Factory copy = *factory;
        return copy(params, std::move(result));
    }
    template <class Params>
    static bool push(const pf::ViewController& from, const ScreenRoute<Params>& route,
                     const std::type_identity_t<Params>& params = {}, bool animated = true) {
        return pushMade(from, [&] { return screen(route, params); }, animated);
    }
    template <class Params, class Result>
    static bool pushForResult(const pf::ViewController& from, const ResultRoute<Params, Result>& route,
                              const std::type_identity_t<Params>& params,
                              std::type_identity_t<std::function<void(const Result&)>> result, bool animated = true) {
        return pushMade(from, [&] { return screen(route, params, std::move(result)); }, animated);
    }

    // pushForResult() for a screen that takes the member back to its opener when it is done: its
    // completion (called by the screen, or by one it opened further up) runs `done`, then pops the
    // opener's stack back to the opener, which it names by its weak self.
    template <class Params, class Result>
    static bool pushForReturn(const pf::ViewController& from, const ResultRoute<Params, Result>& route,
                              const std::type_identity_t<Params>& params,
                              std::type_identity_t<std::function<void(const Result&)>> done = {}, bool animated = true) {
        std::weak_ptr<const pf::ViewController> opener = weakOf(from);
        return pushForResult(
            from, route, params,
            [opener, done = std::move(done)](const Result& result) {
                if (done) done(result);
                returnTo(opener);
            },
            animated);
    }

    // Pushes what `make` makes on `from`'s stack (a route target's screen); false when `from` is in
    // no stack (nothing is made then) or nothing was made.
    static bool pushMade(const pf::ViewController& from,
                         const std::function<std::shared_ptr<pf::ViewController>()>& make, bool animated = true);

    // Runs an action route; false when none is registered under its name with these types.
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
    // The screen held weakly (here, where the screen's class is only declared).
    static std::weak_ptr<const pf::ViewController> weakOf(const pf::ViewController& screen);
    // Pops the screen's stack back to it (animated); nothing when it is gone or in no stack.
    static void returnTo(const std::weak_ptr<const pf::ViewController>& screen);
    static void registerTypedAction(const std::string& route, std::any action);
    static const std::any* typedAction(const std::string& route);
    static void registerTypedScreen(const std::string& route, std::any factory);
    static const std::any* typedScreen(const std::string& route);
};
