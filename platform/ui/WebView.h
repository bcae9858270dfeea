#pragma once
// WebView: a headless stand-in for the phone's web view. It keeps the address of the page it
// shows, asks its delegate before every load, reports the load's progress and its end, and
// records the scripts run in the page. No page content is fetched or run.
//
// A load (the application's loadRequest, or a page asking for an address as a link or script
// would) first asks the delegate; when it agrees, the load starts at once (didStartLoad,
// progress 0.1) and finishes on a later turn of the main loop: the page address becomes the
// loaded one, progress 1, didFinishLoad. A newer load supersedes one still under way. An
// address that is not a valid address (no "scheme:", white space or characters outside
// printable ASCII) loads nothing and asks nobody. A load scripted to fail reports
// didFailLoad and leaves the page as it was. A "tel:" address the delegate agrees to hands its
// number to the dialler (pf::Dialler) and leaves the page as it was.
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/View.h"

namespace pf {

enum class WebNavigationType { LinkClicked, FormSubmitted, BackForward, Reload, FormResubmitted, Other };

struct WebRequest {
    std::string url;
    // The address of the page that asks for the load; empty for a load the application starts.
    std::string pageURL;
    WebNavigationType navigationType = WebNavigationType::Other;
};

class WebView;

class WebViewDelegate {
public:
    virtual ~WebViewDelegate() = default;
    // false refuses the load: nothing is loaded and the page stays.
    virtual bool shouldStartLoad(WebView& webView, const WebRequest& request) { return true; }
    virtual void didStartLoad(WebView& webView) {}
    virtual void didFinishLoad(WebView& webView) {}
    virtual void didFailLoad(WebView& webView, const std::string& error) {}
    // The load's progress, 0 to 1.
    virtual void loadProgress(WebView& webView, double fraction) {}
};

class WebView : public View {
public:
    WebView() = default;
    explicit WebView(const Rect& frame) : View(frame) {}

    std::weak_ptr<WebViewDelegate> delegate;
    bool scalesPageToFit = false;

    // The application loads an address. false when the address is not valid or the delegate
    // refused it.
    bool loadRequest(const std::string& url);
    // Shows `html` (UTF-8 text the application holds, e.g. a page of its bundle) with `baseURL`
    // as the address its relative links resolve against. The load is asked for and finishes
    // like any other; the page address then is `baseURL`. false as loadRequest.
    bool loadHTMLString(const std::string& html, const std::string& baseURL);
    // The text of the last page loaded from a string ("" when the page came from an address).
    const std::string& htmlString() const { return html_; }
    // Loads the page shown again (nothing when none is shown).
    void reload();
    // Runs a script in the page; the stand-in records it and answers "".
    std::string stringByEvaluatingJavaScriptFromString(const std::string& script);

    // The address of the page shown ("" before the first finished load).
    const std::string& pageURL() const { return page_; }
    bool isLoading() const { return loading_; }

    static bool isValidURL(const std::string& url);

    // --- Test controls and records ---
    // The page shown asks for an address, as a link or a script would. true when the load went
    // ahead.
    bool pageRequests(const std::string& url, WebNavigationType type = WebNavigationType::LinkClicked);
    // The next load that goes ahead fails with this error.
    void failNextLoad(const std::string& error) { failNext_ = error.empty() ? "failed" : error; }
    // Every address whose load went ahead, in order.
    const std::vector<std::string>& loads() const { return loads_; }
    // Every address the delegate refused, in order.
    const std::vector<std::string>& refusals() const { return refusals_; }
    const std::vector<std::string>& scripts() const { return scripts_; }

    std::string displayText() const override { return page_; }
    void draw(DrawContext& ctx) const override;
    std::string typeName() const override { return "WebView"; }

private:
    bool start(const WebRequest& request);

    std::string page_;
    std::string html_, pendingHtml_;
    bool loading_ = false;
    uint64_t generation_ = 0;
    std::string failNext_;
    std::vector<std::string> loads_, refusals_, scripts_;
};

}  // namespace pf
