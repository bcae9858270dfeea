#pragma once
// DiscoverChannelViewController: what the discover pane (Discover_RootViewController) and the
// company discovery page (FindCompanyViewController) share, both titled "发现".
//
// Below the banner header (banners of slot "2", cached under "DisCoverDefaultAdvertPath"), one row
// a section: the channel shortcuts (DiscoverChannelCell), the group-company logo grid
// (SDHomeGridView, as high as rowHeightWithItemsCount, over a line and the hint
// "拖动LOGO  随意组合"), on the pane a travel row of no height, the entertainment row (pictures of
// entry 10 of the bundle list "home/discoverData.json", titled by the entry) and the recommended
// products (channel "4", cached under "DisCoverDefaultRecommendPath"; the `fancy` products of the
// recommendation, three placeholders while there is none; titled by entry 11).
//
// Companies: the company table of the local database, in its order (the member's drags). While
// "companyCustomLoaded" is not set, the bundle's list "home/company.json" is the list, written to
// the table; the flag is set once the table holds it, so a failed write seeds again next time.
//
// Taps: channel ("discover_btnType") 0 the flight search, 1 the hotel search home, 2 and 3 the
// alert "提示" / "程序猿不停开发中，让我们共同期待吧！" / "确定"; travel ("discover_tourism") 0
// "flight_home" and the flight search, 1 the hotel search home, 2 the alert; entertainment
// ("discover_entertainment") 1 the lottery hall, 2 the slot game (after a login), any other the
// invite-friends screen opened from a channel (after a login); a product opens as the
// recommendation dispatch says (ChannelViewController), a placeholder asks for the
// recommendations again and opens nothing. Draw details are asked for as the channel pages do.
#include <memory>
#include <string>
#include <vector>

#include "home/ChannelTableViewController.h"
#include "home/SDHomeGridView.h"

class CompanyModel;
class ComProductModel;

class DiscoverChannelViewController : public ChannelTableViewController, public SDHomeGridViewDeleate {
public:
    static constexpr const char* kTitle = "发现";
    static constexpr const char* kAdvertCache = "DisCoverDefaultAdvertPath";
    static constexpr const char* kRecommendCache = "DisCoverDefaultRecommendPath";
    static constexpr const char* kDiscoverData = "home/discoverData.json";
    static constexpr const char* kCompanyData = "home/company.json";
    static constexpr const char* kCompanyLoadedKey = "companyCustomLoaded";
    static constexpr const char* kGridHint = "拖动LOGO  随意组合";
    static constexpr const char* kGridHintImage = "xiaoshou";
    static constexpr const char* kNotYetTitle = "提示";
    static constexpr const char* kNotYetMessage = "程序猿不停开发中，让我们共同期待吧！";
    static constexpr const char* kTravelIdentifier = "scoresTravelCell";
    static constexpr const char* kEntertainmentIdentifier = "scoresEntertainmentCell";
    static constexpr const char* kRecommendationIdentifier = "scoresSelectionCell";

    void viewDidLoad() override;

    // The logo grid's height for `count` logos: 0 for none, else whole rows of four (at least
    // one), each (W − 10)/4 × 1.1 high, truncated, plus 1.
    static long rowHeightWithItemsCount(long count);

    // Table.
    long numberOfSectionsInTableView(pf::TableView& tableView) override { return long(rows().size()); }
    long numberOfRowsInSection(pf::TableView& tableView, long section) override { return 1; }
    std::shared_ptr<pf::TableViewCell> cellForRowAtIndexPath(pf::TableView& tableView,
                                                             const pf::IndexPath& indexPath) override;
    double heightForRowAtIndexPath(pf::TableView& tableView, const pf::IndexPath& indexPath) override;
    double heightForHeaderInSection(pf::TableView& tableView, long section) override;
    double heightForFooterInSection(pf::TableView& tableView, long section) override { return 0.00001; }
    std::shared_ptr<pf::View> viewForHeaderInSection(pf::TableView& tableView, long section) override;
    void didSelectRowAtIndexPath(pf::TableView& tableView, const pf::IndexPath& indexPath) override;

protected:
    enum class Row { Channel, Grid, Travel, Entertainment, Recommendation };
    // The rows from the top, one a section.
    virtual const std::vector<Row>& rows() const = 0;
    // The channel row's height in the 320-point design.
    virtual double channelRowHeight() const = 0;
    virtual pf::Rect tableFrame() const = 0;
    virtual bool tableBounces() const = 0;
    // Runs after the base set-up, before the lists load.
    virtual void willLoadPage() {}
    // Whether the bundle's company list may be written to the table now.
    virtual bool maySeedCompanies() const { return true; }
    // Whether the requests go out when the view loads with the network reachable.
    virtual bool requestsAtLoad() const = 0;
    // Whether the channel row's "机票" also reports "flight_home".
    virtual bool channelReportsFlightHome() const = 0;

    Source source() const override { return {"2", "4", kAdvertCache, kRecommendCache}; }

    // The not-yet-available alert.
    void showNotYetAvailable();
    void openFlightSearch(bool reportFlightHome);
    void openHotelSearch();

    std::vector<std::shared_ptr<CompanyModel>> comMArr_;

private:
    void loadDiscoverData();
    void loadCompanyData();
    std::shared_ptr<pf::TableViewCell> gridCell();
    std::shared_ptr<pf::TableViewCell> pictureRow(pf::TableView& tableView, Row row);
    // The products the recommendation row shows; empty with no recommendation (placeholders).
    std::vector<std::shared_ptr<ComProductModel>> shownProducts() const;
    void channelTapped(long index);
    void travelTapped(long index);
    void entertainmentTapped(long index);
    void productTapped(long index);

    std::vector<std::string> scoresTravelArr_, scoresEntertainmentArr_;
};
