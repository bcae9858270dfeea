#include "lottery/LotteryWebViewController.h"

#include "core/SharedSelf.h"
#include "platform/controllers/NavigationBar.h"
#include "platform/controllers/NavigationController.h"
#include "platform/controllers/Screen.h"
#include "platform/ui/ProgressView.h"

void LotteryWebViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    view()->accessibilityIdentifier = typeName();
    setTitle(kTitle);
    const auto screen = pf::Screen::main().bounds().size;
    webView_ = std::make_shared<pf::WebView>(pf::Rect(0, 0, screen.width, screen.height - 64));
    webView_->backgroundColor = pf::Color::clear();
    webView_->accessibilityIdentifier = "lotteryWebView";
    webView_->delegate = std::static_pointer_cast<pf::WebViewDelegate>(sharedSelf(this));
    view()->addSubview(webView_);
    if (auto nav = navigationController()) {
        const auto& bar = nav->navigationBar();
        const pf::Rect bounds = bar->bounds();
        progressView_ = std::make_shared<pf::ProgressView>(pf::Rect(0, bounds.height() - 2, bounds.width(), 2));
        progressView_->accessibilityIdentifier = kProgressBarId;
        bar->addSubview(progressView_);
    }
    if (!detialUrl_.empty()) webView_->loadRequest(detialUrl_);
}

void LotteryWebViewController::viewWillDisappear(bool animated) {
    BaseViewController::viewWillDisappear(animated);
    if (progressView_) {
        progressView_->removeFromSuperview();
        progressView_.reset();
    }
}

void LotteryWebViewController::didFinishLoad(pf::WebView& webView) {
    webView.stringByEvaluatingJavaScriptFromString(kNoSelectionScript);
}

void LotteryWebViewController::loadProgress(pf::WebView&, double fraction) {
    if (progressView_) progressView_->setProgress(fraction, true);
}
