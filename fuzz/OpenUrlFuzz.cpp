// An address another application opens the client with: payment returns (WeChat, Alipay with
// its JSON query, the points payment page) and share returns, through the application delegate.
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzHome.h"
#include "Nesting.h"
#include "app/AppDelegate.h"
#include "platform/controllers/Application.h"
#include "platform/foundation/Reset.h"
#include "platform/foundation/RunLoop.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzhome::prepare();
    // A nested input becomes an Alipay return carrying it as its JSON query.
    std::string url = fuzznesting::expand(data, size);
    if (size >= 2 && data[0] == 0x01) url = std::string(AppDelegate::kAlipayScheme) + "://safepay/?" + url;
    for (const char* source : {"com.alipay.iphoneclient", "com.tencent.xin", ""}) {
        pf::resetAll();  // stand-ins, alerts and the delegate start afresh for every address
        pf::Clock::useVirtual();
        auto& app = pf::Application::shared();
        app.setDelegate(AppDelegate::create());
        app.handleOpenURL(url, source);
        pf::RunLoop::main().pump(1);
    }
    pf::resetAll();
    return 0;
}
