#include "home/GameWebController.h"

#include "base/Router.h"
#include "base/Routes.h"
#include "base/screens/FriendsScreens.h"
#include "base/screens/PointsScreens.h"
#include "core/Amounts.h"
#include "core/GlobalUtils+Member.h"
#include "core/SharedSelf.h"
#include "home/WebLinkBridge.h"
#include "platform/controllers/NavigationController.h"
#include "platform/controllers/Screen.h"
#include "platform/foundation/Strings.h"
#include "platform/ui/ProgressView.h"

void GameWebController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    view()->accessibilityIdentifier = typeName();
    // The invite screen it opens comes back here after a share.
    Router::markReturnPoint(*this, Routes::kReturnGamePage);
    setTitle(page_.title);
    const auto screen = pf::Screen::main().bounds().size;
    webView_ = WebLinkBridge::makeWebView({0, 0, screen.width, screen.height - 64},
                                          std::weak_ptr<pf::WebViewDelegate>(sharedSelf(this)));
    view()->addSubview(webView_);
    progressView_ = WebLinkBridge::attachProgressBar(navigationController());
}

void GameWebController::viewWillAppear(bool animated) {
    BaseViewController::viewWillAppear(animated);
    if (auto nav = navigationController()) nav->setNavigationBarHidden(false, animated);
    if (!page_.url.empty()) webView_->loadRequest(page_.url);
}

void GameWebController::viewWillDisappear(bool animated) {
    BaseViewController::viewWillDisappear(animated);
    if (progressView_) {
        progressView_->removeFromSuperview();
        progressView_.reset();
    }
}

bool GameWebController::shouldStartLoad(pf::WebView&, const pf::WebRequest& request) {
    if (!pf::hasPrefix(request.url, WebLinkBridge::kScheme)) return true;
    // A bridge address is never loaded; only a page of the opened site may act through it.
    if (WebLinkBridge::pageMayAsk(request.pageURL, page_.url)) actOnGameLink(request.url);
    return false;
}

void GameWebController::actOnGameLink(const std::string& url) {
    const auto fields = WebLinkBridge::fields(url);
    if (!fields || fields->size() < 2) return;
    // Only for the logged-in member: with nobody logged in an empty id would pass.
    if (!GlobalUtils::isUserLogin() || (*fields)[0] != GlobalUtils::getMemberId()) return;
    switch (Amounts::leadingInteger((*fields)[1])) {
    case 1:
        Router::pushForReturn(*this, Routes::kScoreRechargeForShortfall, {.rechargeType = 0, .needScore = kNeedScore});
        break;
    case 0:
        Router::push(*this, Routes::kInviteFriends, {.isFromGameWebController = true}, true);
        break;
    default: break;
    }
}

void GameWebController::didFinishLoad(pf::WebView& webView) {
    webView.stringByEvaluatingJavaScriptFromString(WebLinkBridge::kNoSelectionScript);
}

void GameWebController::loadProgress(pf::WebView&, double fraction) {
    if (progressView_) progressView_->setProgress(fraction, true);
}
