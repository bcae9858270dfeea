#pragma once
// AlipayClient: the Alipay client interface. The application pays a server-signed order string
// with its return scheme and gets a result dictionary {"resultStatus", "memo", "result"}
// ("9000" paid, "6001" cancelled by the user). Without the Alipay application the payment
// happens inside this application and the callback of payOrder gets the result. With it, the
// member goes to Alipay and comes back through the open-URL path:
//   "<scheme>://safepay/?<percent-encoded JSON of the result>" from "com.alipay.iphoneclient",
// which the application hands to processOrderWithPaymentResult; the result then reaches the
// callback of the oldest payment made in the Alipay app that has not had one (or the fallback
// callback when there is none), whatever sent the address.
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "platform/foundation/Value.h"

namespace pf {

class AlipayClient {
public:
    using Callback = std::function<void(const Value& resultDic)>;
    struct Payment {
        std::string orderString;
        std::string scheme;
    };

    virtual ~AlipayClient() = default;
    static AlipayClient& shared();

    static constexpr const char* kSourceApplication = "com.alipay.iphoneclient";

    virtual void payOrder(const std::string& orderString, const std::string& scheme, Callback callback);
    // Returns false (and calls nothing) when the URL is not an Alipay payment return.
    virtual bool processOrderWithPaymentResult(const std::string& url, Callback fallback);

    // --- Test controls and records ---
    // With the Alipay application installed, results return through the open-URL path.
    void setAppInstalled(bool installed) { appInstalled_ = installed; }
    const std::vector<Payment>& payments() const { return payments_; }
    bool hasPendingPayment() const { return !pending_.empty(); }
    // Ends the oldest pending payment with this result; false when none is pending.
    bool completeNext(const Value& result);
    static std::string returnURL(const std::string& scheme, const Value& result);
    virtual void reset();

private:
    struct Pending {
        Payment payment;
        Callback callback;  // a payment in this application; empty for one in the Alipay app
        bool away = false;  // made in the Alipay app: its callback waits in away_
    };
    bool appInstalled_ = false;
    std::vector<Payment> payments_;
    std::deque<Pending> pending_;
    std::deque<Callback> away_;  // payments made in the Alipay app, waiting for their return address
};

}  // namespace pf
