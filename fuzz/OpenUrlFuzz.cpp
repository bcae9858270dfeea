// An address another application opens the client with: payment returns (WeChat, Alipay with
// its JSON query, the points payment page) and share returns, through the handling the
// application delegate uses.
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzHome.h"
#include "Nesting.h"
#include "core/OpenUrlHandling.h"
#include "platform/foundation/Clock.h"
#include "platform/foundation/Reset.h"
#include "platform/foundation/RunLoop.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzhome::prepare();
    // A nested input becomes an Alipay return carrying it as its JSON query.
    std::string url = fuzznesting::expand(data, size);
    if (size >= 2 && data[0] == 0x01) url = std::string(OpenUrlHandling::kAlipayScheme) + "://safepay/?" + url;
    pf::resetAll();  // the stand-ins start afresh for every address
    pf::Clock::useVirtual();
    OpenUrlHandling::Handlers handlers;
    handlers.pointsPaymentReturn = [](int) { return true; };
    handlers.weChatResponse = [](const pf::WeChatResponse&) {};
    OpenUrlHandling::handle(url, handlers);
    pf::RunLoop::main().pump(1);
    pf::resetAll();
    return 0;
}
