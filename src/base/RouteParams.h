#pragma once
// How a screen route's parameter struct reads as a value: QV_ROUTE_PARAMS(Struct, field...) after
// the struct declares `describe(const Struct&)`, a dictionary of the named fields (texts, numbers,
// flags and values as they are; a record by its dictionary form; a struct of its own
// QV_ROUTE_PARAMS by its dictionary; a list element by element; an enum by its number; a
// completion as whether there is one; nothing as null). A route target carries it (the banner and
// push routers), and a failed comparison of two prints their difference.
//
//   struct PaySuccess { std::string orderNum; unsigned long reserveType = 0; };
//   QV_ROUTE_PARAMS(PaySuccess, orderNum, reserveType)
#include <concepts>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "base/Router.h"
#include "core/ForEach.h"
#include "platform/foundation/Value.h"

namespace route_detail {

inline pf::Value toValue(const pf::Value& v) { return v.isAbsent() ? pf::Value(nullptr) : v; }
inline pf::Value toValue(const std::string& s) { return pf::Value(s); }
inline pf::Value toValue(const char* s) { return s ? pf::Value(s) : pf::Value(nullptr); }
inline pf::Value toValue(bool b) { return pf::Value(b); }
template <class T>
    requires(std::is_arithmetic_v<T> && !std::is_same_v<T, bool>)
pf::Value toValue(T n) {
    if constexpr (std::is_floating_point_v<T>) return pf::Value(double(n));
    else return pf::Value(static_cast<long long>(n));
}
template <class T>
    requires std::is_enum_v<T>
pf::Value toValue(T e) {
    return pf::Value(static_cast<long long>(e));
}
// A struct of its own QV_ROUTE_PARAMS: its dictionary.
template <class T>
    requires requires(const T& t) {
        { describe(t) } -> std::same_as<pf::Value>;
    }
pf::Value toValue(const T& t) {
    return describe(t);
}
template <class T>
pf::Value toValue(const std::shared_ptr<T>& p) {
    if (!p) return pf::Value(nullptr);
    if constexpr (requires { p->toDictionary(); }) return p->toDictionary();
    else return pf::Value(true);
}
template <class T>
pf::Value toValue(const std::optional<T>& o) {
    return o ? toValue(*o) : pf::Value(nullptr);
}
template <class T>
pf::Value toValue(const std::vector<T>& list) {
    pf::Value out = pf::Value::makeArray();
    for (const auto& item : list) out.push(toValue(item));
    return out;
}
template <class F>
pf::Value toValue(const std::function<F>& f) {
    return pf::Value(bool(f));
}

}  // namespace route_detail

// A route that takes nothing reads as an empty dictionary.
inline pf::Value describe(const NoParams&) { return pf::Value::makeDict(); }

#define QV_DETAIL_ROUTE_PARAM(name) qvOut.set(#name, ::route_detail::toValue(qvParams.name));
#define QV_ROUTE_PARAMS(Struct, ...)                                   \
    inline pf::Value describe([[maybe_unused]] const Struct& qvParams) { \
        pf::Value qvOut = pf::Value::makeDict();                       \
        QV_DETAIL_FOR_EACH(QV_DETAIL_ROUTE_PARAM, __VA_ARGS__)         \
        return qvOut;                                                  \
    }
