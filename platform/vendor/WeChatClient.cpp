#include "platform/vendor/WeChatClient.h"

#include <cstdlib>

#include "platform/controllers/Application.h"
#include "platform/foundation/Strings.h"
#include "platform/vendor/StandIn.h"

namespace pf {

WeChatClient& WeChatClient::shared() { return StandIn<WeChatClient>::current(); }

bool WeChatClient::registerApp(const std::string& appId, const std::string& description) {
    appId_ = appId;
    description_ = description;
    return true;
}

bool WeChatClient::sendPayRequest(const WeChatPayRequest& request) {
    if (!isInstalled()) return false;
    payRequests_.push_back(request);
    return true;
}

bool WeChatClient::sendShareRequest(const WeChatShareRequest& request) {
    if (!isInstalled()) return false;
    shareRequests_.push_back(request);
    return true;
}

std::string WeChatClient::returnURL(const std::string& appId, WeChatResponse::Type type, int errCode) {
    return appId + "://" + (type == WeChatResponse::Type::Pay ? "pay" : "share") + "/?errCode=" +
           std::to_string(errCode);
}

bool WeChatClient::handleOpenURL(const std::string& url, const std::function<void(const WeChatResponse&)>& handler) {
    if (appId_.empty() || !hasPrefix(url, appId_ + "://")) return false;
    std::string rest = url.substr(appId_.size() + 3);
    WeChatResponse response;
    if (hasPrefix(rest, "pay/")) {
        response.type = WeChatResponse::Type::Pay;
    } else if (hasPrefix(rest, "share/")) {
        response.type = WeChatResponse::Type::Share;
    } else {
        return false;
    }
    auto at = rest.find("errCode=");
    if (at == std::string::npos) return false;
    response.errCode = int(std::strtol(rest.c_str() + at + 8, nullptr, 10));
    if (handler) handler(response);
    return true;
}

bool WeChatClient::deliverPayResult(int errCode) {
    return Application::shared().handleOpenURL(returnURL(appId_, WeChatResponse::Type::Pay, errCode),
                                               kSourceApplication);
}

bool WeChatClient::deliverShareResult(int errCode) {
    return Application::shared().handleOpenURL(returnURL(appId_, WeChatResponse::Type::Share, errCode),
                                               kSourceApplication);
}

void WeChatClient::reset() { *this = WeChatClient(); }

}  // namespace pf
