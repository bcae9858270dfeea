#pragma once
// GameWebController: a web page inside the application under a title, with a thin load-progress
// bar along the bottom of the navigation bar: the slot game shipped with the application and the
// other web games and game-like pages.
//
// Made from its route's parameters (Routes::GameWeb: the title and the address). Every appearance shows the
// navigation bar and loads the address again (so a game starts afresh when the member comes back
// from a screen it opened); leaving the page takes the progress bar off the navigation bar for
// good. After every finished load the page turns off text selection. Failed loads show whatever
// the web view shows.
//
// The game form of the link bridge (see WebLinkBridge): a load of an address beginning with
// "protocol://" is refused and read as "protocol://" + member id + ":" + action (the action
// read as a decimal number, 0 when it does not start with digits). For the logged-in member's
// own id, asked for by a page of the opened site, action 1 opens the points top-up (recharge
// type 0, 500 points needed) and action 0 the invite-friends screen marked as opened from a game
// page; anything else, another id, no member, or an address without the id and action does
// nothing. Every other load goes ahead.
#include <memory>
#include <string>

#include "base/BaseViewController.h"
#include "base/screens/HomeScreens.h"
#include "platform/ui/WebView.h"

namespace pf {
class ProgressView;
}

class GameWebController : public BaseViewController, public pf::WebViewDelegate {
public:
    static constexpr long kNeedScore = 500;

    explicit GameWebController(Routes::GameWeb page) : page_(std::move(page)) {}

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;

    // pf::WebViewDelegate
    bool shouldStartLoad(pf::WebView& webView, const pf::WebRequest& request) override;
    void didFinishLoad(pf::WebView& webView) override;
    void loadProgress(pf::WebView& webView, double fraction) override;

    std::string typeName() const override { return "GameWebController"; }

private:
    void actOnGameLink(const std::string& url);

    Routes::GameWeb page_;  // the title and the address
    std::shared_ptr<pf::WebView> webView_;
    std::shared_ptr<pf::ProgressView> progressView_;  // nullptr once the page was left
};
