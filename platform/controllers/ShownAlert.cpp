#include "platform/controllers/ShownAlert.h"

#include <algorithm>

#include "platform/foundation/Reset.h"

namespace pf {
namespace {
std::vector<std::weak_ptr<ShownAlert>>& shownAlertRegistry() {
    static auto* r = [] {
        auto* v = new std::vector<std::weak_ptr<ShownAlert>>();
        registerReset([v] { v->clear(); });
        return v;
    }();
    return *r;
}
}  // namespace

std::vector<std::shared_ptr<ShownAlert>> ShownAlert::visible() {
    std::vector<std::shared_ptr<ShownAlert>> out;
    auto& r = shownAlertRegistry();
    std::erase_if(r, [](const auto& w) { return w.expired(); });
    for (auto& w : r) out.push_back(w.lock());
    return out;
}

std::shared_ptr<ShownAlert> ShownAlert::front() {
    auto v = visible();
    return v.empty() ? nullptr : v.back();
}

void ShownAlert::registerShown(const std::shared_ptr<ShownAlert>& alert) {
    unregisterShown(alert.get());
    shownAlertRegistry().push_back(alert);
}

void ShownAlert::unregisterShown(const ShownAlert* alert) {
    std::erase_if(shownAlertRegistry(), [alert](const auto& w) {
        auto s = w.lock();
        return !s || s.get() == alert;
    });
}

}  // namespace pf
