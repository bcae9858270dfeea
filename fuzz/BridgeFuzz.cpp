// The web bridge's check of the page that asks: two addresses (the page's and the one the
// screen was opened with, apart at the first line break) through the check the game and banner
// pages use, and the bridge's own reading of a bridge text.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "FuzzHome.h"
#include "base/BannerPushManager.h"
#include "home/WebLinkBridge.h"
#include "platform/foundation/Strings.h"
#include "platform/net/URLParts.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzhome::prepare();
    const std::string input(reinterpret_cast<const char*>(data), size);
    const size_t cut = input.find('\n');
    const std::string page = input.substr(0, cut), opened = cut == std::string::npos ? "" : input.substr(cut + 1);
    const bool asks = WebLinkBridge::pageMayAsk(page, opened);
    const bool game = page.substr(0, page.find_first_of("?#")) == BannerPushManager::slotGameFileAddress();
    if (!game) {
        // The same site either way round; a page without a host or of a file is never one.
        if (asks != WebLinkBridge::pageMayAsk(opened, page) &&
            opened.substr(0, opened.find_first_of("?#")) != BannerPushManager::slotGameFileAddress()) {
            std::abort();
        }
        auto parts = pf::parseWebPageURL(page);
        if (asks && (!parts || parts->host.empty() || parts->scheme == "file")) std::abort();
    }
    WebLinkBridge::fields(page);
    WebLinkBridge::fragment(opened);
    return 0;
}
