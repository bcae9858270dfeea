#pragma once
// ProgressWebPage: a pushed screen showing one web page under a 2-point progress bar at the bottom
// of the navigation bar; the bar is made when the view loads and taken off the navigation bar when
// the screen is about to disappear. The page loads when the view loads. The member-count page and
// the official Weibo page are such pages.
#include <memory>
#include <string>

#include "base/BaseViewController.h"
#include "platform/ui/WebView.h"

namespace pf {
class ProgressView;
}

class ProgressWebPage : public BaseViewController, public pf::WebViewDelegate {
public:
    static constexpr const char* kWebViewId = "webPage";
    static constexpr const char* kProgressBarId = "webProgress";

    ProgressWebPage(std::string title, std::string address) : title_(std::move(title)), address_(std::move(address)) {}

    void viewDidLoad() override;
    void viewWillDisappear(bool animated) override;
    void loadProgress(pf::WebView& webView, double fraction) override;

private:
    std::string title_;
    std::string address_;
    std::shared_ptr<pf::WebView> webView_;
    std::shared_ptr<pf::ProgressView> progressView_;
};
