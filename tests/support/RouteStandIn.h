#pragma once
// A typed screen route answered by a stand-in: a test that checks what a router or a screen asks
// another feature for registers standIn(Routes::kX) after the real routes, and reads the screen it
// gets: typeName() is the route and the parameters its opener filled, as their value
// (`describe`), e.g. `community/mateDetail {"mateId":"31"}`.
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "base/BaseViewController.h"
#include "base/Router.h"
#include "platform/foundation/Value.h"

namespace harness {

class RouteStandIn : public BaseViewController {
public:
    RouteStandIn(std::string route, pf::Value params) : route_(std::move(route)), params_(std::move(params)) {}
    std::string typeName() const override { return route_ + " " + params_.toJson(); }
    const std::string& route() const { return route_; }
    const pf::Value& params() const { return params_; }

private:
    std::string route_;
    pf::Value params_;
};

template <class Params>
void standIn(const ScreenRoute<Params>& route) {
    Router::registerScreen(route, [name = std::string(route.name)](const Params& params) {
        return std::make_shared<RouteStandIn>(name, describe(params));
    });
}

// A result route answered by a stand-in that never hands anything back.
template <class Params, class Result>
void standIn(const ResultRoute<Params, Result>& route) {
    Router::registerScreen(route, [name = std::string(route.name)](const Params& params,
                                                                  std::function<void(const Result&)>) {
        return std::make_shared<RouteStandIn>(name, describe(params));
    });
}

}  // namespace harness
