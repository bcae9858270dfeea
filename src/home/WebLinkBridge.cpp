#include "home/WebLinkBridge.h"

#include "base/BannerPushManager.h"
#include "platform/controllers/NavigationBar.h"
#include "platform/controllers/NavigationController.h"
#include "platform/foundation/Strings.h"
#include "platform/net/URLParts.h"
#include "platform/ui/ProgressView.h"
#include "platform/ui/WebView.h"

namespace {

std::string withoutQuery(const std::string& url) { return url.substr(0, url.find_first_of("?#")); }

}  // namespace

namespace WebLinkBridge {

std::optional<std::vector<std::string>> fields(const std::string& text) {
    std::vector<std::string> pieces;
    for (auto& piece : pf::components(text, "/")) {
        if (!piece.empty()) pieces.push_back(piece);
    }
    if (pieces.size() < 2) return std::nullopt;
    return pf::components(pieces[1], ":");
}

std::optional<std::string> fragment(const std::string& url) {
    const auto hash = url.find('#');
    if (hash == std::string::npos) return std::nullopt;
    const auto end = url.find('#', hash + 1);
    return url.substr(hash + 1, end == std::string::npos ? std::string::npos : end - hash - 1);
}

bool pageMayAsk(const std::string& pageURL, const std::string& openedURL) {
    if (withoutQuery(pageURL) == BannerPushManager::slotGameFileAddress()) return true;
    const auto page = pf::parseWebPageURL(pageURL), opened = pf::parseWebPageURL(openedURL);
    // A page without a host (a file, in whatever folder) is no site: only the game's own file asks.
    if (!page || !opened || page->host.empty() || page->scheme == "file") return false;
    return page->scheme == opened->scheme && page->host == opened->host && page->port == opened->port;
}

std::shared_ptr<pf::WebView> makeWebView(const pf::Rect& frame, const std::weak_ptr<pf::WebViewDelegate>& delegate) {
    auto web = std::make_shared<pf::WebView>(frame);
    web->backgroundColor = pf::Color::clear();
    web->delegate = delegate;
    web->accessibilityIdentifier = kWebViewId;
    return web;
}

std::shared_ptr<pf::ProgressView> attachProgressBar(const std::shared_ptr<pf::NavigationController>& nav) {
    if (!nav) return nullptr;
    const auto& bar = nav->navigationBar();
    const pf::Rect bounds = bar->bounds();
    auto progress = std::make_shared<pf::ProgressView>(
        pf::Rect{0, bounds.height() - kProgressBarHeight, bounds.width(), kProgressBarHeight});
    progress->accessibilityIdentifier = kProgressBarId;
    bar->addSubview(progress);
    return progress;
}

}  // namespace WebLinkBridge
