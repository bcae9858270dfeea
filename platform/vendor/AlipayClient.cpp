#include "platform/vendor/AlipayClient.h"

#include "platform/controllers/Application.h"
#include "platform/foundation/Strings.h"
#include "platform/net/HttpClient.h"
#include "platform/vendor/StandIn.h"

namespace pf {

AlipayClient& AlipayClient::shared() { return StandIn<AlipayClient>::current(); }

void AlipayClient::payOrder(const std::string& orderString, const std::string& scheme, Callback callback) {
    Payment p{orderString, scheme};
    payments_.push_back(p);
    if (!appInstalled_) {
        pending_.push_back({p, std::move(callback), false});
        return;
    }
    // The member goes to Alipay at once: from now on the payment's result is whatever address
    // comes back to the application.
    pending_.push_back({p, nullptr, true});
    away_.push_back(std::move(callback));
}

std::string AlipayClient::returnURL(const std::string& scheme, const Value& result) {
    return scheme + "://safepay/?" + HttpClient::percentEncode(result.toJson());
}

bool AlipayClient::completeNext(const Value& result) {
    if (pending_.empty()) return false;
    Pending p = std::move(pending_.front());
    pending_.pop_front();
    if (!p.away) {
        if (p.callback) p.callback(result);
        return true;
    }
    Application::shared().handleOpenURL(returnURL(p.payment.scheme, result), kSourceApplication);
    return true;
}

bool AlipayClient::processOrderWithPaymentResult(const std::string& url, Callback fallback) {
    auto sep = url.find("://");
    if (sep == std::string::npos || !hasPrefix(std::string_view(url).substr(sep + 3), "safepay")) return false;
    auto q = url.find('?');
    std::optional<Value> result =
        q == std::string::npos ? std::nullopt : Value::parseJson(HttpClient::percentDecode(url.substr(q + 1)));
    if (!result || !result->isDict()) return false;
    Callback callback;
    if (!away_.empty()) {
        callback = std::move(away_.front());
        away_.pop_front();
    }
    if (!callback) callback = std::move(fallback);
    if (callback) callback(*result);
    return true;
}

void AlipayClient::reset() { *this = AlipayClient(); }

}  // namespace pf
