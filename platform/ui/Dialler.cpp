#include "platform/ui/Dialler.h"

#include "platform/foundation/Reset.h"

namespace pf {

Dialler& Dialler::shared() {
    static Dialler* dialler = [] {
        auto* d = new Dialler();
        registerReset([d] { d->reset(); });
        return d;
    }();
    return *dialler;
}

std::string Dialler::numberOfAddress(const std::string& url) {
    constexpr std::string_view kScheme = "tel:";
    if (url.size() < kScheme.size()) return {};
    for (size_t i = 0; i < kScheme.size(); ++i) {
        const char c = url[i];
        if ((c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c) != kScheme[i]) return {};
    }
    std::string number = url.substr(kScheme.size());
    if (number.rfind("//", 0) == 0) number.erase(0, 2);
    return number;
}

}  // namespace pf
