#include "platform/net/LocalRoutes.h"

#include <map>
#include <mutex>

#include "platform/foundation/Reset.h"
#include "platform/foundation/Strings.h"

namespace pf {
namespace {

struct RoutesState {
    std::mutex mutex;
    std::map<std::string, std::string> routes;  // the socket paths by base
};

RoutesState& routesState() {
    static RoutesState* s = [] {
        auto* st = new RoutesState();
        registerReset([st] {
            std::lock_guard<std::mutex> lock(st->mutex);
            st->routes.clear();
        });
        return st;
    }();
    return *s;
}

}  // namespace

void LocalRoutes::add(const std::string& base, const std::string& socketPath) {
    if (!hasSuffix(base, "/") || socketPath.empty()) return;
    auto& st = routesState();
    std::lock_guard<std::mutex> lock(st.mutex);
    st.routes[base] = socketPath;
}

void LocalRoutes::remove(const std::string& base) {
    auto& st = routesState();
    std::lock_guard<std::mutex> lock(st.mutex);
    st.routes.erase(base);
}

std::string LocalRoutes::routeOf(const std::string& url) {
    auto& st = routesState();
    std::lock_guard<std::mutex> lock(st.mutex);
    for (const auto& [base, socketPath] : st.routes) {
        if (hasPrefix(url, base)) return socketPath;
    }
    return "";
}

}  // namespace pf
