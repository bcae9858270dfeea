// A payment return, as another application (or anything else) opens the client with it, while
// an Alipay payment made in the Alipay app and a WeChat payment wait: through the handling the
// application delegate uses.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "FuzzHome.h"
#include "core/OpenUrlHandling.h"
#include "platform/foundation/Reset.h"
#include "platform/foundation/Strings.h"
#include "platform/net/URLParts.h"
#include "platform/vendor/AlipayClient.h"
#include "platform/vendor/WeChatClient.h"

namespace {

constexpr const char* kWeChatAppId = "wx3f1e9a7c5d2b8046";

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzhome::prepare();
    const std::string url(reinterpret_cast<const char*>(data), size);
    pf::resetAll();
    pf::WeChatClient::shared().registerApp(kWeChatAppId, "fuzz");
    auto& alipay = pf::AlipayClient::shared();
    alipay.setAppInstalled(true);
    bool alipayAnswered = false;
    alipay.payOrder("order", OpenUrlHandling::kAlipayScheme, [&](const pf::Value& result) {
        // Only a dictionary reaches the waiting payment.
        if (!result.isDict()) std::abort();
        alipayAnswered = true;
    });
    OpenUrlHandling::Handlers handlers;
    handlers.pointsPaymentReturn = [](int) { return true; };
    handlers.weChatResponse = [&](const pf::WeChatResponse& response) {
        // A WeChat result is read as the URL parser reads the address: this application's scheme,
        // and the errCode parameter itself, the number given.
        auto parts = pf::parseURL(url);
        if (!parts || parts->scheme != kWeChatAppId) std::abort();
        auto code = pf::queryParameter(parts->query, "errCode");
        if (!code || std::stoll(*code) != response.errCode) std::abort();
    };
    OpenUrlHandling::handle(url, handlers);
    if (alipayAnswered && pf::toLower(url.substr(0, url.find("://"))) != pf::toLower(OpenUrlHandling::kAlipayScheme)) {
        std::abort();
    }
    pf::resetAll();
    return 0;
}
