#pragma once
// QRVRefresh: the pull-down header and the pull-up footer on any list. Each list has at most
// one of each; the control is a subview of the list (no side table), so it lives and dies with
// it. Attaching again keeps the control (its state, its insets) and replaces only its action.
//
// The action is a method of a target held weakly, taking the control (QRVRefreshControl& or
// the concrete class) or nothing; once the target is gone the action is skipped.
#include <memory>

#include "widgets/QRVRefreshControl.h"
#include "widgets/QRVRefreshFooter.h"
#include "widgets/QRVRefreshHeader.h"

namespace pf {
class ScrollView;
}

namespace QRVRefresh {

namespace detail {

template <class Obj, class T, class S>
QRVRefreshControl::Action targetAction(const std::shared_ptr<Obj>& target, void (T::*method)(S&)) {
    std::weak_ptr<T> weak = std::shared_ptr<T>(target);
    return [weak, method](QRVRefreshControl& control) {
        auto t = weak.lock();
        if (!t) return;
        if (auto* s = dynamic_cast<S*>(&control)) ((*t).*method)(*s);
    };
}

template <class Obj, class T>
QRVRefreshControl::Action targetAction(const std::shared_ptr<Obj>& target, void (T::*method)()) {
    std::weak_ptr<T> weak = std::shared_ptr<T>(target);
    return [weak, method](QRVRefreshControl&) {
        if (auto t = weak.lock()) ((*t).*method)();
    };
}

}  // namespace detail

// The list's header, attached the first time (an existing one gets the new action).
std::shared_ptr<QRVRefreshHeader> addQRVRefreshHeader(const std::shared_ptr<pf::ScrollView>& scrollView,
                                                      QRVRefreshControl::Action action);
// The list's footer, attached the first time (an existing one gets the new action).
std::shared_ptr<QRVRefreshFooter> addQRVRefreshFooter(const std::shared_ptr<pf::ScrollView>& scrollView,
                                                      QRVRefreshControl::Action action);

template <class Obj, class Method>
std::shared_ptr<QRVRefreshHeader> addQRVRefreshHeaderWithTarget(const std::shared_ptr<pf::ScrollView>& scrollView,
                                                                const std::shared_ptr<Obj>& target, Method action) {
    return addQRVRefreshHeader(scrollView, detail::targetAction(target, action));
}

template <class Obj, class Method>
std::shared_ptr<QRVRefreshFooter> addQRVRefreshFooterWithTarget(const std::shared_ptr<pf::ScrollView>& scrollView,
                                                                const std::shared_ptr<Obj>& target, Method action) {
    return addQRVRefreshFooter(scrollView, detail::targetAction(target, action));
}

// The attached controls, or nullptr.
std::shared_ptr<QRVRefreshHeader> qrvRefreshHeader(const pf::ScrollView& scrollView);
std::shared_ptr<QRVRefreshFooter> qrvRefreshFooter(const pf::ScrollView& scrollView);

}  // namespace QRVRefresh
