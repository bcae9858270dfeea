#pragma once
// HotelMainViewController: the hotel search home ("酒店查询"), made with the plain initialiser and
// pushed without settings. One list: its header is the query form (HotelMainQueryView), its rows
// the recently viewed hotels ("historyHotel.arc": a caption "您最近浏览过的酒店", then one row a
// hotel, newest first; a hotel row opens the hotel's detail for today and tomorrow).
//
// The hotel city list is read from "historyCityModel.arc"; while that is missing or empty the
// screen asks "hotelOfHte/getProvinceInfo" (no fields) and archives a "1000" reply's cities
// (a refusal or failure writes nothing and shows nothing). Each load removes the filters the
// result list and the map keep ("seleZoneName", "seleZoneIndex", "selectSortType",
// "selectSortIndex", "selectPrice", "selectPriceIndex").
//
// The form's city opens the city picker (its hotel mode, "我的位置" first) by route; the dates
// the stay calendar; the price and star row the picker sheet, whose choice the row sums up
// (and "selectPrice" keeps: "星级价格", or "4公里以内" for a search around the location, while
// nothing narrows). "搜索" refuses the unlocated "我的位置" and a check-in after the check-out,
// then pushes the result list with the same search and the filter entries of the choice.
// The screen marks itself Routes::kReturnHotelSearch: the result list's back button returns here
// and hands back its last choice.
#include <memory>
#include <string>
#include <vector>

#include "base/BaseViewController.h"
#include "base/screens/FlightScreens.h"
#include "base/screens/HotelScreens.h"
#include "hotel/HotelCalendarViewController.h"
#include "hotel/HotelMainPriceOrStarView.h"
#include "hotel/HotelMainQueryView.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/lists/TableView.h"

class HotelCityModel;
class HotelModel;
class HotelPriceStarSheet;

class HotelMainViewController : public BaseViewController,
                                public pf::TableViewDataSource,
                                public pf::TableViewDelegate,
                                public HotelMainQueryViewDelegate,
                                public HotelCalendarViewControllerDelegate,
                                public HotelMainPriceOrStarViewDelegate {
public:
    static constexpr const char* kTitle = "酒店查询";
    static constexpr const char* kCityArchive = "historyCityModel.arc";
    static constexpr const char* kHistoryCaption = "您最近浏览过的酒店";
    static constexpr const char* kListId = "hotelHomeList";
    static constexpr const char* kLocatedDistance = "4000";
    static constexpr double kSheetHeight = 270;

    HotelMainViewController();
    ~HotelMainViewController() override;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

    // The result list's last choice, handed back on its return (none: forgotten).
    void setDicotionary(const std::optional<Routes::HotelPriceChoice>& choice);

    // HotelMainQueryViewDelegate
    void HotelMainQueryViewWithcityName() override;
    void HotelMainQueryViewWithenterTime() override;
    void HotelMainQueryViewWithqueryButton(const std::shared_ptr<HotelQueryModel>& query) override;
    void HotelMainQueryViewWithPriceOrStar() override;
    // HotelCalendarViewControllerDelegate
    bool hasDidSelectedInDateOutDate() const override { return true; }
    void hotelCalendarViewControllerDidSelectedInDateOutDate(HotelCalendarViewController& calendar, double inDate,
                                                             double outDate) override;
    bool hasDidSelectedDate() const override { return true; }
    void hotelCalendarViewControllerDidSelectedDate(HotelCalendarViewController& calendar, double date) override;
    // HotelMainPriceOrStarViewDelegate
    void postValueWithDictionary(const pf::Value& dictionary) override;

    // pf::TableViewDataSource / pf::TableViewDelegate
    long numberOfRowsInSection(pf::TableView& tableView, long section) override;
    std::shared_ptr<pf::TableViewCell> cellForRowAtIndexPath(pf::TableView& tableView,
                                                             const pf::IndexPath& indexPath) override;
    double heightForRowAtIndexPath(pf::TableView& tableView, const pf::IndexPath& indexPath) override;
    void didSelectRowAtIndexPath(pf::TableView& tableView, const pf::IndexPath& indexPath) override;

    std::string typeName() const override { return "HotelMainViewController"; }

private:
    static std::string cityArchivePath();
    void requestAllCity();
    void clearAllUserData(bool withPrice);
    // Sums the choice up on the price and star row and in "selectPrice"; returns what it stored.
    std::string setValueWithDictionary(const pf::Value& dictionary);
    void clearDictionary(const pf::Notification& notification);
    void cityPicked(const Routes::PickedCity& picked);
    bool checkoutQueryData(const HotelQueryModel& query);
    void loadHistoryArray();
    void keyboardWillShow(const pf::Notification& notification);
    void keyboardWillHide(const pf::Notification& notification);
    double captionHeight() const;

    std::shared_ptr<std::vector<std::shared_ptr<HotelCityModel>>> cityModels_;
    std::shared_ptr<HotelMainQueryView> queryView_;
    std::shared_ptr<pf::TableView> historyTableView_;
    std::vector<std::shared_ptr<HotelModel>> historyModelArray_;
    std::shared_ptr<pf::Value> dicotionary_;
    std::shared_ptr<HotelPriceStarSheet> priceOrStarView_;
    pf::Rect originTableViewFrame_;
    double quaryViewHeight_ = 0;
};
