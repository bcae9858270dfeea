#pragma once
// WebLinkBridge: what the application's web pages share. Pages call the application by asking
// the web view to load a "protocol://" address (the game form, read by GameWebController) or
// their own address with a "#protocol://" fragment (the banner form, read by
// BannerDetialWebViewController). Both forms are read the same way: the text is cut into
// pieces at "/" (empty pieces dropped, so the first is "protocol:") and the second piece is
// split at ":" into fields.
//
// Only a page of the site the screen was opened with (the same scheme, host and port, as a web
// engine reads them: pf::parseWebPageURL), or the slot game shipped with the application (its
// exact file), may drive the application; a bridge address asked for by any other page (any
// other file among them, such as a picture the service had downloaded) is refused and nothing is
// done.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/ui/Geometry.h"

namespace pf {
class NavigationController;
class ProgressView;
class WebView;
class WebViewDelegate;
}  // namespace pf

namespace WebLinkBridge {

inline constexpr const char* kScheme = "protocol://";
// Run after every finished load: no text selection in the page.
inline constexpr const char* kNoSelectionScript = "document.documentElement.style.webkitUserSelect='none';";
inline constexpr double kProgressBarHeight = 2;
// The accessibility ids of a page's web view and of its progress bar.
inline constexpr const char* kWebViewId = "webPage";
inline constexpr const char* kProgressBarId = "webProgress";

// The fields of a bridge text; nullopt when it has no second piece.
std::optional<std::vector<std::string>> fields(const std::string& text);
// The fragment of an address: from after the first "#" up to the next "#" or the end; nullopt
// when the address has no "#".
std::optional<std::string> fragment(const std::string& url);
// Whether the page at `pageURL` may drive a screen opened with `openedURL`.
bool pageMayAsk(const std::string& pageURL, const std::string& openedURL);

// The page's web view: the frame, a clear background, the delegate, kWebViewId.
std::shared_ptr<pf::WebView> makeWebView(const pf::Rect& frame, const std::weak_ptr<pf::WebViewDelegate>& delegate);
// The load-progress bar along the bottom edge of the navigation bar, added to it; nullptr
// without a navigation controller.
std::shared_ptr<pf::ProgressView> attachProgressBar(const std::shared_ptr<pf::NavigationController>& nav);

}  // namespace WebLinkBridge
