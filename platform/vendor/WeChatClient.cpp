#include "platform/vendor/WeChatClient.h"

#include <climits>
#include <string>

#include "platform/controllers/Application.h"
#include "platform/foundation/Strings.h"
#include "platform/net/URLParts.h"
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
    // Read by the URL parser: this application's identifier as the scheme, "pay" or "share" as
    // the host, and the query parameter errCode itself, a whole number within int range.
    auto parts = parseURL(url);
    if (appId_.empty() || !parts || parts->scheme != toLower(appId_)) return false;
    WeChatResponse response;
    if (parts->host == "pay") {
        response.type = WeChatResponse::Type::Pay;
    } else if (parts->host == "share") {
        response.type = WeChatResponse::Type::Share;
    } else {
        return false;
    }
    auto code = queryParameter(parts->query, "errCode");
    const size_t digits = code && !code->empty() && (*code)[0] == '-' ? 1 : 0;
    if (!code || code->size() == digits || code->size() - digits > 10 ||
        code->find_first_not_of("0123456789", digits) != std::string::npos) {
        return false;
    }
    const long long value = std::stoll(*code);
    if (value < INT_MIN || value > INT_MAX) return false;
    response.errCode = int(value);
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
