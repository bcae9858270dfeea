#pragma once
// LotteryWebViewController: "产品详情", the prize page of a draw, made with the plain initialiser;
// the opener gives the page's address (detialUrl: the main service host,
// "game/product.html?productId=" and the prize's id). The page shows in a web view under a
// 2-point progress bar laid along the bottom of the navigation bar (taken away when the page
// leaves); once loaded, its text is made unselectable. A failed load shows nothing; without an
// address nothing loads.
#include <memory>
#include <string>

#include "base/BaseViewController.h"
#include "platform/ui/WebView.h"

namespace pf {
class ProgressView;
}

class LotteryWebViewController : public BaseViewController, public pf::WebViewDelegate {
public:
    static constexpr const char* kTitle = "产品详情";
    static constexpr const char* kNoSelectionScript = "document.documentElement.style.webkitUserSelect='none';";
    static constexpr const char* kProgressBarId = "lotteryWebProgress";

    void viewDidLoad() override;
    void viewWillDisappear(bool animated) override;
    void setDetialUrl(const std::string& url) { detialUrl_ = url; }
    std::string typeName() const override { return "LotteryWebViewController"; }

    void didFinishLoad(pf::WebView& webView) override;
    void didFailLoad(pf::WebView&, const std::string&) override {}
    void loadProgress(pf::WebView& webView, double fraction) override;

private:
    std::string detialUrl_;
    std::shared_ptr<pf::WebView> webView_;
    std::shared_ptr<pf::ProgressView> progressView_;
};
