#include "platform/lists/ListErrors.h"

#include <cstdio>

#include "platform/foundation/Reset.h"
#include "platform/ui/View.h"

namespace pf {
namespace {
ListErrorHandler& handler() {
    static ListErrorHandler* h = [] {
        auto* p = new ListErrorHandler();
        registerReset([p] { *p = nullptr; });
        return p;
    }();
    return *h;
}
}  // namespace

void setListErrorHandler(ListErrorHandler h) { handler() = std::move(h); }

void reportListError(const View& list, const std::string& message) {
    if (auto& h = handler()) {
        h(list, message);
    } else {
        std::fprintf(stderr, "%s: %s\n", list.typeName().c_str(), message.c_str());
    }
}

}  // namespace pf
