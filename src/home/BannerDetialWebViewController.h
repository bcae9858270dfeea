#pragma once
// BannerDetialWebViewController: the web page behind a banner or a notice (activity, bonus and
// other marketing pages), under the banner's title with a load-progress bar along the bottom of
// the navigation bar.
//
// Made from its route's parameters (Routes::BannerWeb: the address, the title, optionally the
// share type, and the banner's share fields, which the page keeps). When the view is built the
// address, with every space removed, is loaded once; after every finished load the page turns off text selection;
// failed loads are ignored. Leaving the page takes the progress bar off the navigation bar for
// good.
//
// The banner form of the link bridge (see WebLinkBridge): a load whose fragment begins with
// "protocol://" is refused; asked for by a page of the opened site, code 110 opens the flight
// search, 120 the hotel search home and 211 ":" status ":" game id a treasure-draw detail
// (211 without both does nothing, as does any other code). Every other load goes ahead.
//
// Share (only with a share type: the button "shareicon" on the right of the navigation bar):
// under the busy overlay "数据加载中..." the page asks "share/searchShareContent" {shareType,
// memberId} and uses the last item of `data`. Missing texts fall back to "下载澜享汇，积分赚不停"
// (title), kDefaultShareText and kDownloadPageUrl; the picture is fetched from `shareIcon` (none
// when the fetch fails), or the resource "shareImage" without one. Then the per-target content
// is set (WeChat chat as is; Moments the text as title and no text; QQ and QZone the link
// percent-escaped; Weibo the text followed by the link, with the link attached), the official
// Weibo account is followed and the share panel shows 微信, 朋友圈, QQ, QQ空间, 新浪微博. A refused,
// empty or failed request only hides the overlay. Choosing WeChat or Moments without WeChat, or
// QQ or QZone without QQ, shows "信息提示" with the matching message and "确定"; otherwise the
// post goes to that target and its outcome is not shown.
#include <memory>
#include <string>

#include "base/BaseViewController.h"
#include "base/screens/HomeScreens.h"
#include "widgets/ShareTargets.h"
#include "platform/ui/WebView.h"

namespace pf {
class Button;
class Image;
class ProgressView;
}  // namespace pf
class CustomAlertView;
class ShareDataModel;

class BannerDetialWebViewController : public BaseViewController, public pf::WebViewDelegate {
public:
    static constexpr const char* kShareBusyText = "数据加载中...";
    static constexpr const char* kShareButtonImage = "shareicon";
    static constexpr const char* kDefaultShareTitle = ShareTargets::kDefaultTitle;
    static constexpr const char* kShareImage = ShareTargets::kDefaultImage;
    static constexpr const char* kShareName = ShareTargets::kName;
    // Deployment texts: the default share text, the download page and the official Weibo account.
    static constexpr const char* kDefaultShareText = "澜享汇是澜海旅游集团旗下的会员服务平台，出行消费赚积分，积分兑换好礼。";
    static constexpr const char* kDownloadPageUrl = ShareTargets::kDownloadPageUrl;
    static constexpr const char* kOfficialWeiboUid = "5839204716";

    explicit BannerDetialWebViewController(Routes::BannerWeb page) : page_(std::move(page)) {}

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;

    // The share button's action.
    void shareAction();
    // The panel's choice (index of the target).
    void chooseTarget(long index);

    // pf::WebViewDelegate
    bool shouldStartLoad(pf::WebView& webView, const pf::WebRequest& request) override;
    void didFinishLoad(pf::WebView& webView) override;
    void loadProgress(pf::WebView& webView, double fraction) override;

    std::string typeName() const override { return "BannerDetialWebViewController"; }

private:
    void actOnBannerLink(const std::string& fragment);
    void shareReady(const ShareDataModel& item, const std::shared_ptr<pf::Image>& picture);

    Routes::BannerWeb page_;  // what the opener gave, the banner's share fields with it
    std::string pageAddress_;  // the address loaded: the page's without its spaces
    std::shared_ptr<pf::WebView> webView_;
    std::shared_ptr<pf::ProgressView> progressView_;
    std::shared_ptr<CustomAlertView> sharePanel_;
    std::shared_ptr<pf::Button> shareButton_;  // nullptr without a share type
};
