#include "core/OpenUrlHandling.h"

#include <cctype>

#include "core/ProcessValue.h"
#include "platform/foundation/Strings.h"
#include "platform/vendor/AlipayClient.h"
#include "platform/vendor/SocialShare.h"
#include "platform/vendor/WeChatClient.h"

namespace OpenUrlHandling {

namespace {

// Digits only, within int range.
std::optional<int> strictInt(const std::string& text) {
    if (text.empty() || text.size() > 9) return std::nullopt;
    for (size_t k = 0; k < text.size(); ++k) {
        if (!std::isdigit(static_cast<unsigned char>(text[k]))) return std::nullopt;
    }
    return std::stoi(text);
}

ProcessValue<std::function<bool(int)>> pointsPaymentTaker;

}  // namespace

void setPointsPaymentTaker(std::function<bool(int type)> take) { *pointsPaymentTaker = std::move(take); }

bool takePointsPaymentReturn(int type) {
    auto take = *pointsPaymentTaker;  // a copy: taking may name another taker
    return take && take(type);
}

std::string lastComponent(const std::string& address) {
    auto end = address.find_first_of("?#");
    std::string s = end == std::string::npos ? address : address.substr(0, end);
    while (!s.empty() && s.back() == '/') s.pop_back();
    auto slash = s.rfind('/');
    return slash == std::string::npos ? s : s.substr(slash + 1);
}

std::optional<int> pointsPaymentType(const std::string& url) {
    auto sep = url.find("://");
    std::string component = lastComponent(sep == std::string::npos ? url : url.substr(sep + 3));
    auto colon = component.rfind(':');
    return strictInt(colon == std::string::npos ? component : component.substr(colon + 1));
}

bool handle(const std::string& url, const Handlers& handlers) {
    auto sep = url.find("://");
    if (sep == std::string::npos || sep == 0) return false;
    std::string scheme = pf::toLower(url.substr(0, sep));
    if (scheme == kPointsPayScheme) {
        if (auto type = pointsPaymentType(url); type && handlers.pointsPaymentReturn) {
            handlers.pointsPaymentReturn(*type);
        }
        return true;
    }
    if (scheme == pf::toLower(kAlipayScheme)) {
        std::string rest = url.substr(sep + 3);
        std::string host = pf::toLower(rest.substr(0, rest.find_first_of("/?#")));
        if (host != "safepay" && host != "platformapi") return false;
        return pf::AlipayClient::shared().processOrderWithPaymentResult(url, [](const pf::Value&) {});
    }
    auto weChat = handlers.weChatResponse;
    if (pf::WeChatClient::shared().handleOpenURL(url, [weChat](const pf::WeChatResponse& response) {
            if (weChat) weChat(response);
        })) {
        return true;
    }
    return pf::SocialShare::shared().handleOpenURL(url);
}

}  // namespace OpenUrlHandling
