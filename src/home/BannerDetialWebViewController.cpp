#include "home/BannerDetialWebViewController.h"

#include <cstdio>

#include "base/Router.h"
#include "base/Routes.h"
#include "core/AppSettings.h"
#include "core/GlobalUtils+Member.h"
#include "core/ShareDataModel.h"
#include "core/SharedSelf.h"
#include "core/ZqvNetAPIClient.h"
#include "home/WebLinkBridge.h"
#include "platform/controllers/AlertView.h"
#include "platform/controllers/Application.h"
#include "platform/controllers/BarButtonItem.h"
#include "platform/controllers/NavigationController.h"
#include "platform/controllers/Screen.h"
#include "platform/foundation/Strings.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ProgressView.h"
#include "platform/vendor/ImageLoader.h"
#include "platform/vendor/SocialShare.h"
#include "platform/vendor/WeChatClient.h"
#include "widgets/CustomAlertView.h"
#include "widgets/ProgressOverlayPCM.h"

namespace {

struct ShareTarget {
    const char* icon;
    const char* title;
    const char* service;  // the sharing service's name of the target
};
constexpr ShareTarget kShareTargets[] = {
    {"weixin", "微信", "wxsession"}, {"pyouquan", "朋友圈", "wxtimeline"}, {"qq", "QQ", "qq"},
    {"kongjian", "QQ空间", "qzone"}, {"weibo", "新浪微博", "sina"},
};
constexpr const char* kQQScheme = "mqq://";

// A link escaped as UTF-8 for the QQ targets: bytes outside printable ASCII, and the characters
// an address may not hold as they are, become %XX; the address's own punctuation stays.
std::string qqEscapedLink(const std::string& link) {
    static const std::string unsafe = " \"%<>[\\]^`{|}";
    std::string out;
    for (unsigned char c : link) {
        if (c <= 0x20 || c >= 0x7F || unsafe.find(char(c)) != std::string::npos) {
            char buf[4];
            std::snprintf(buf, sizeof buf, "%%%02X", c);
            out += buf;
        } else {
            out += char(c);
        }
    }
    return out;
}

}  // namespace

void BannerDetialWebViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    view()->accessibilityIdentifier = typeName();
    setTitle(bannerTitle_);
    auto me = sharedSelf(this);
    std::weak_ptr<BannerDetialWebViewController> weak = me;
    if (!shareType_.empty()) {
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

    pageAddress_ = pf::replaceAll(bannerDetialUrl_, " ", "");
    webView_->loadRequest(pageAddress_);

    sharePanel_ = CustomAlertView::create(page);
    sharePanel_->setCancelButtonTitle("取消");
    std::vector<std::string> icons, titles;
    for (const auto& target : kShareTargets) {
        icons.emplace_back(target.icon);
        titles.emplace_back(target.title);
    }
    sharePanel_->setTopViewDataArrayWithArray(icons, titles);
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
    switch (pf::Value((*fields)[0]).toInt()) {
    case 110: Router::push(*this, Routes::kFlightSearch, {}, true); break;
    case 120: Router::push(*this, Routes::kHotelSearch, {}, true); break;
    case 211:
        if (fields->size() < 3) return;
        Router::push(*this, Routes::kLotteryDetail,
                     pf::Value::makeDict({{"gameId", (*fields)[2]}, {"status", pf::Value((*fields)[1]).toInt()}}),
                     true);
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
    pf::Value form = pf::Value::makeDict({{"shareType", shareType_}, {"memberId", GlobalUtils::getMemberId()}});
    requests().add(ZqvNetAPIClient::postRequestWithUrl(
        AppSettings::shared().mainBase() + kSharePath, form, [weak](const ServiceReply& reply) {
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
    pf::ShareContent content;
    content.title = item.shareTitle.empty() ? kDefaultShareTitle : item.shareTitle;
    content.text = item.shareContent.empty() ? kDefaultShareText : item.shareContent;
    content.url = item.shareLink.empty() ? kDownloadPageUrl : item.shareLink;
    if (item.shareIcon.empty()) {
        content.imageName = kShareImage;
    } else {
        content.image = picture;
    }
    content.name = kShareName;
    ProgressOverlayPCM::hideHUDPCM();

    auto& share = pf::SocialShare::shared();
    share.setDefaultContent(content);
    share.setWechatMessageType(kWechatWebPageMessage);
    share.setContent(pf::SharePlatform::WechatSession, content);
    pf::ShareContent moments = content;
    moments.title = content.text;
    moments.text.clear();
    share.setContent(pf::SharePlatform::WechatTimeline, moments);
    pf::ShareContent qq = content;
    qq.url = qqEscapedLink(content.url);
    share.setContent(pf::SharePlatform::QQ, qq);
    share.setContent(pf::SharePlatform::QZone, qq);
    pf::ShareContent weibo = content;
    weibo.title.clear();
    weibo.text = content.text + content.url;
    weibo.urlResourceType = 0;
    share.setContent(pf::SharePlatform::Sina, weibo);
    share.followWeiboAccount(kOfficialWeiboUid);

    sharePanel_->show();
}

void BannerDetialWebViewController::chooseTarget(long index) {
    if (index < 0 || index >= long(std::size(kShareTargets))) return;
    const bool wechat = index == 0 || index == 1, qq = index == 2 || index == 3;
    if (wechat && !pf::WeChatClient::shared().isInstalled()) {
        pf::AlertView::create(kAlertTitle, kNoWeChatMessage, {}, "确定")->show();
        return;
    }
    if (qq && !pf::Application::shared().canOpenURL(kQQScheme)) {
        pf::AlertView::create(kAlertTitle, kNoQQMessage, {}, "确定")->show();
        return;
    }
    if (auto platform = pf::SocialShare::platformNamed(kShareTargets[index].service)) {
        // The outcome of the post is not shown.
        pf::SocialShare::shared().post(*platform, [](int) {});
    }
}
