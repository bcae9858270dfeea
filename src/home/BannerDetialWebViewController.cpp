#include "home/BannerDetialWebViewController.h"

#include "base/Router.h"
#include "base/Routes.h"
#include "base/screens/HotelScreens.h"
#include "base/screens/LotteryScreens.h"
#include "base/screens/FlightScreens.h"
#include "core/Amounts.h"
#include "core/AppSettings.h"
#include "core/GlobalUtils+Member.h"
#include "core/PCMNWE+Share.h"
#include "core/ShareDataModel.h"
#include "core/SharedSelf.h"
#include "home/WebLinkBridge.h"
#include "platform/controllers/BarButtonItem.h"
#include "platform/controllers/NavigationController.h"
#include "platform/controllers/Screen.h"
#include "platform/foundation/Strings.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ProgressView.h"
#include "platform/vendor/ImageLoader.h"
#include "platform/vendor/SocialShare.h"
#include "widgets/CustomAlertView.h"
#include "widgets/ProgressOverlayPCM.h"
#include "widgets/ShareTargets.h"

void BannerDetialWebViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    view()->accessibilityIdentifier = typeName();
    setTitle(page_.title);
    auto me = sharedSelf(this);
    std::weak_ptr<BannerDetialWebViewController> weak = me;
    if (!page_.shareType.empty()) {
        shareButton_ = pf::Button::create();
        shareButton_->setFrame({0, 0, 30, 30});
        shareButton_->setImage(pf::Image::named(kShareButtonImage), pf::ControlState::Normal);
        shareButton_->accessibilityIdentifier = kShareButtonImage;
        shareButton_->addAction(
            [weak](pf::Control&) {
                if (auto s = weak.lock()) s->shareAction();
            },
            pf::ControlEvents::TouchUpInside);
        navigationItem()->setRightBarButtonItem(pf::BarButtonItem::withCustomView(shareButton_));
    }

    const auto screen = pf::Screen::main().bounds().size;
    const pf::Rect page{0, 0, screen.width, screen.height - 64};
    webView_ = WebLinkBridge::makeWebView(page, std::weak_ptr<pf::WebViewDelegate>(me));
    webView_->scalesPageToFit = true;
    view()->addSubview(webView_);
    progressView_ = WebLinkBridge::attachProgressBar(navigationController());

    pageAddress_ = pf::replaceAll(page_.url, " ", "");
    webView_->loadRequest(pageAddress_);

    sharePanel_ = CustomAlertView::create(page);
    sharePanel_->setCancelButtonTitle("取消");
    sharePanel_->setTopViewDataArrayWithArray(ShareTargets::panelIcons(), ShareTargets::panelTitles());
    sharePanel_->setSelectCollectionItemIndexBack([weak](long index) {
        if (auto s = weak.lock()) s->chooseTarget(index);
    });
    view()->addSubview(sharePanel_);
}

void BannerDetialWebViewController::viewWillAppear(bool animated) {
    BaseViewController::viewWillAppear(animated);
    if (auto nav = navigationController()) nav->setNavigationBarHidden(false, animated);
}

void BannerDetialWebViewController::viewWillDisappear(bool animated) {
    BaseViewController::viewWillDisappear(animated);
    if (progressView_) {
        progressView_->removeFromSuperview();
        progressView_.reset();
    }
}

// ---- Link bridge, banner form ----

bool BannerDetialWebViewController::shouldStartLoad(pf::WebView&, const pf::WebRequest& request) {
    const auto fragment = WebLinkBridge::fragment(request.url);
    if (!fragment || !pf::hasPrefix(*fragment, WebLinkBridge::kScheme)) return true;
    // A bridge address is never loaded; only a page of the opened site may act through it.
    if (WebLinkBridge::pageMayAsk(request.pageURL, pageAddress_)) actOnBannerLink(*fragment);
    return false;
}

void BannerDetialWebViewController::actOnBannerLink(const std::string& fragment) {
    const auto fields = WebLinkBridge::fields(fragment);
    if (!fields || fields->empty()) return;
    switch (Amounts::leadingInteger((*fields)[0])) {
    case 110: Router::push(*this, Routes::kFlightSearch, {}, true); break;
    case 120: Router::push(*this, Routes::kHotelSearch, {}, true); break;
    case 211:
        if (fields->size() < 3) return;
        Router::push(*this, Routes::kLotteryDetail,
                     {.gameId = (*fields)[2], .status = Amounts::leadingInteger((*fields)[1])}, true);
        break;
    default: break;
    }
}

void BannerDetialWebViewController::didFinishLoad(pf::WebView& webView) {
    webView.stringByEvaluatingJavaScriptFromString(WebLinkBridge::kNoSelectionScript);
}

void BannerDetialWebViewController::loadProgress(pf::WebView&, double fraction) {
    if (progressView_) progressView_->setProgress(fraction, true);
}

// ---- Share ----

void BannerDetialWebViewController::shareAction() {
    ProgressOverlayPCM::showMessagePCM(kShareBusyText);
    std::weak_ptr<BannerDetialWebViewController> weak = sharedSelf(this);
    const PCMNWE::ShareContentQuery query{.shareType = page_.shareType, .memberId = GlobalUtils::getMemberId()};
    requests().add(PCMNWE::searchShareContent(query, [weak](const ServiceReply& reply) {
        auto s = weak.lock();
        if (!s) return;
        const auto items = reply.accepted() ? reply.records<ShareDataModel>() : std::vector<std::shared_ptr<ShareDataModel>>{};
        if (items.empty()) {
            ProgressOverlayPCM::hideHUDPCM();
            return;
        }
        auto item = items.back();
        if (item->shareIcon.empty()) {
            s->shareReady(*item, nullptr);
            return;
        }
        // The picture is fetched off the main loop; the panel waits for it.
        pf::ImageLoader::shared().loadImage(item->shareIcon, {}, [weak, item](const pf::ImageLoadResult& result) {
            if (auto page = weak.lock()) page->shareReady(*item, result.image);
        });
    }));
}

void BannerDetialWebViewController::shareReady(const ShareDataModel& item, const std::shared_ptr<pf::Image>& picture) {
    const pf::ShareContent content = ShareTargets::contentOf(item, picture, kDefaultShareText);
    ProgressOverlayPCM::hideHUDPCM();

    ShareTargets::setContents(content);
    auto& share = pf::SocialShare::shared();
    share.followWeiboAccount(kOfficialWeiboUid);

    sharePanel_->show();
}

void BannerDetialWebViewController::chooseTarget(long index) { ShareTargets::shareToPanelTarget(index); }
