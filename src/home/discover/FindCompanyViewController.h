#pragma once
// FindCompanyViewController: the company discovery page "发现", always pushed with the plain
// initialiser (the message centres, for a "QYXX" message, and the medal wall open it). Its
// content and taps are the discover pane's (DiscoverChannelViewController) with these
// differences:
//
// - it reports "menu_discover" when built, asks for banners and recommendations at once when
//   the network is reachable (the cached replies otherwise; nothing refreshes it from outside
//   but a pull), and writes the bundle's company list to the table only with the network
//   reachable (offline the grid stays empty on a first use);
// - no own bar and no travel row; the channel row is W/320 × 90 high and its "机票" reports only
//   "discover_btnType"; the table (W × (H − 64)) bounces; a back button "special_navbar_back"
//   (30 × 30) pops it;
// - banners route here, without the banner router and without a login: "APP" banners "A" open the
//   hotel search home, "F" the flight search, "T" the alert "提示" / "程序猿不停开发中，让我们共同期待吧！"
//   / "确定", any other type nothing; any other banner its web page at `productUrl` (white space
//   around it removed), titled `bannerName`;
// - a tapped logo ("discover_productList") opens the company card at once;
// - every screen, the community tab bar too, is pushed with the navigation bar shown.
#include <string>

#include "home/discover/DiscoverChannelViewController.h"

class FindCompanyViewController : public DiscoverChannelViewController {
public:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

    // The back button: pops the page.
    void goHome();

    void EScrollerViewDidClicked(size_t index) override;
    void homeGrideViewWithItems(const std::vector<std::shared_ptr<CompanyModel>>& items, long index) override;

    std::string typeName() const override { return "FindCompanyViewController"; }

protected:
    const std::vector<Row>& rows() const override;
    double channelRowHeight() const override { return 90; }
    pf::Rect tableFrame() const override;
    bool tableBounces() const override { return true; }
    void willLoadPage() override;
    bool maySeedCompanies() const override;
    bool requestsAtLoad() const override { return true; }
    bool channelReportsFlightHome() const override { return false; }
};
