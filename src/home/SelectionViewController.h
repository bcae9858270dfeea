#pragma once
// SelectionViewController: the handpicked channel "精选", pushed on the root stack (never a pane)
// with isPushView set by its creator: by the banner and recommendation routers (type "300") and
// the wallet pane's points-exchange shortcut.
//
// From the top: the banner header (the picture "default_img_banner" until banners are shown,
// W × W/2, a grey line along its bottom), then five sections of one row each: the weekly picks
// (the recommendation's `fancy`.`fancys`, three placeholders when there are none), the
// recommendation tiles, the points products (always collapsed: no header, a row 0 high), the
// hot-sale block and the brand tiles. Section titles and tile pictures come from the bundle list
// "home/selectionData.json" (entries 1 to 5: `headTitle`, `icons`).
//
// Loading: while the user default "firstLoad" is "YES" nothing is asked for when the view loads
// (a pull-to-refresh loads the page); otherwise, with the network reachable, "common/ad"
// (scope "1") and "recommend/recommendList" (fortype "3"); offline, the replies cached under
// "DefaultAdvertPath" (the `ads` list) and "DefaultRecommendPath" (the recommendation).
// An accepted banner reply replaces the banners (an empty list gives the header a zero frame);
// an accepted recommendation replaces the one shown; other replies keep what is shown.
//
// Taps: a banner opens as ChannelViewController says ("handpicked_headView"); a weekly pick
// ("handpicked_weekPopularity") and a hot-sale product ("handpicked_hotsale") go through the
// recommendation router: "220" the slot game, "211" and "50_" products the treasure draw of
// `linkedProduct`, "231" the happy draw, "401", "402", "403", "510", "531" behind the login
// gate, anything else directly. Recommendation tiles ("handpicked_commend"): 0 the slot game,
// 1 the lottery hall, 2 the happy-draw hall. Brand tiles ("handpicked_brand"): 0 the flight
// search, 1 the hotel search home, 2 the alert "提示" / "程序猿不停开发中，让我们共同期待吧！" /
// "确定". Screens are pushed without animation, the navigation bar shown.
//
// The hot-sale row is as high as the longer of its hotel and flight lists (count × 110 + 50),
// so that every flight can be reached; and the table bounces, so that a pull can load the page.
#include <memory>
#include <string>
#include <vector>

#include "home/ChannelTableViewController.h"
#include "home/HotProductionCell.h"
#include "home/WeekSelectionCell.h"

class ComProductModel;

class SelectionViewController : public ChannelTableViewController,
                                public WeekSelectionCellDelegate,
                                public HotProductionCellDelegate {
public:
    static constexpr const char* kTitle = "精选";
    static constexpr const char* kAdvertCache = "DefaultAdvertPath";
    static constexpr const char* kRecommendCache = "DefaultRecommendPath";
    static constexpr const char* kSelectionData = "home/selectionData.json";
    static constexpr const char* kBrandAlertMessage = "程序猿不停开发中，让我们共同期待吧！";

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

    void loadSelectionData();

    // Banner carousel, weekly picks, hot sales.
    void EScrollerViewDidClicked(size_t index) override;
    void weekSelectionDateModel(const std::shared_ptr<ComProductModel>& model) override;
    void hotelDateModel(const std::shared_ptr<ComProductModel>& model) override;
    void ticketDateModel(const std::shared_ptr<ComProductModel>& model) override;

    // Table.
    long numberOfSectionsInTableView(pf::TableView& tableView) override { return 5; }
    long numberOfRowsInSection(pf::TableView& tableView, long section) override { return 1; }
    std::shared_ptr<pf::TableViewCell> cellForRowAtIndexPath(pf::TableView& tableView,
                                                             const pf::IndexPath& indexPath) override;
    double heightForRowAtIndexPath(pf::TableView& tableView, const pf::IndexPath& indexPath) override;
    double heightForHeaderInSection(pf::TableView& tableView, long section) override;
    double heightForFooterInSection(pf::TableView& tableView, long section) override;
    std::shared_ptr<pf::View> viewForHeaderInSection(pf::TableView& tableView, long section) override;

    std::string typeName() const override { return "SelectionViewController"; }

protected:
    bool pushesAnimated() const override { return false; }
    Source source() const override { return {"1", "3", kAdvertCache, kRecommendCache}; }
    void recommendationArrived() override { isNeedLoadScore_ = false; }

private:
    void buildTable();
    void recommendTileTapped(long index);
    void brandTileTapped(long index);
    // The hot-sale list the row is as high as.
    unsigned hotSaleType() const;

    std::weak_ptr<HotProductionCell> productionCell_;
    std::vector<std::string> recommendArr_, brandsArr_;
    std::string firstLoad_;
    bool isNeedLoadScore_ = false;
};
