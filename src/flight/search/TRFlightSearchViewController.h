#pragma once
// TRFlightSearchViewController: the domestic flight search form, titled "机票查询", made with the
// plain initialiser and pushed without settings. Everything it shows and changes is the shared
// search state (TRFlightSingleton).
//
// From the top: the flight recommendation pictures ("recommend/recommendList" {fortype "1"},
// `data`.`ticket`.`tickets`[].`pic`, a carousel; "default_img_big_banner" without any), the trip
// selector "单程" / "往返", the route row, the date row and the "查询" button.
//
// Loading: at the first opening in a process the departure is the airport of the located city
// (GlobalUtils airport look-up); the last search's route (user default `historyCity`) wins over
// it; one way is selected (the return date becomes the departure plus 3 days); the subtraction
// check (open-platform "api/dflight/order/checkOrderSubtracting" {memberId, uuid ""}) is asked
// once: "1000" sets isSubtracting / subAmount in the state, another code leaves them, a failure
// clears them. Every appearance shows the navigation bar and sets the user default
// `selectedCabin` to "舱位不限".
//
// The route row opens the city picker for either side (its pick goes into the state) or swaps
// the sides; the date row opens the shared calendar (a one-way pick sets the return to three days
// later). A switch of trip sets the return to the departure plus 3 days.
//
// "查询": "请选择出发机场", "请选择到达机场" or "出发和到达城市不能为同一城市" ("提示", "确定"); an
// international side gives "国际航班尚未开通，敬请期待" ("我知道了"). Otherwise the route's six
// values are stored as `historyCity` and the one-way flight list is pushed with the trip type.
#include <memory>
#include <string>
#include <vector>

#include "base/BaseViewController.h"
#include "flight/search/CalendarController.h"
#include "flight/search/CityListTableViewController.h"
#include "flight/search/NewSearchTableCell.h"
#include "flight/search/NewSearchTableDayCell.h"
#include "platform/lists/TableView.h"

namespace pf {
class Button;
class ImageView;
class ScrollView;
}  // namespace pf
class EScrollerView;

class TRFlightSearchViewController : public BaseViewController,
                                     public pf::TableViewDataSource,
                                     public pf::TableViewDelegate,
                                     public NewSearchTableCellDelegate,
                                     public NewSearchTableDayCellDelegate,
                                     public CityListTableViewConDelegate,
                                     public CalendarControllerDelegate {
public:
    static constexpr const char* kTitle = "机票查询";
    static constexpr const char* kOneWayTitle = "单程";
    static constexpr const char* kRoundTripTitle = "往返";
    static constexpr const char* kSearchTitle = "查询";
    static constexpr const char* kHistoryCityKey = "historyCity";
    static constexpr const char* kSelectedCabinKey = "selectedCabin";
    static constexpr const char* kAnyCabin = "舱位不限";
    static constexpr const char* kNoDeparture = "请选择出发机场";
    static constexpr const char* kNoArrival = "请选择到达机场";
    static constexpr const char* kSameCity = "出发和到达城市不能为同一城市";
    static constexpr const char* kInternational = "国际航班尚未开通，敬请期待";
    static constexpr const char* kDefaultBanner = "default_img_big_banner";
    static constexpr const char* kSearchButtonImage = "me_home_order_button";
    static constexpr const char* kBottomImage = "flight_search_bottom";
    static constexpr long kOneWayTag = 1001;
    static constexpr long kRoundTripTag = 1002;
    static constexpr double kCalendarAnswerPop = 0.5;

    bool isRoundTrip() const { return isRoundTrip_; }
    const std::shared_ptr<pf::TableView>& tableView() const { return tableView_; }

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

    // Actions.
    void oneWayOrRoundTripBtnClicked(pf::Button& button);
    void searchFlightTicket();
    // Returns to the home pane of the container.
    void backHomePage();

    // Route and date rows.
    void newSearchTableCellOrginBtnOrginCity(NewSearchTableCell& cell, pf::Button& button,
                                             const std::string& city) override;
    void newSearchTableCellArriveBtnArriveCityStr(NewSearchTableCell& cell, pf::Button& button,
                                                  const std::string& city) override;
    void newSearchTableCellExchangeClick(NewSearchTableCell& cell) override;
    void newSearchTableDayCellLeftDateClick(NewSearchTableDayCell& cell, pf::Button& button) override;
    void newSearchTableDayCellRetrunDateClick(NewSearchTableDayCell& cell, pf::Button& button) override;
    // The picker and the calendar.
    void cityListViewControllerRefreshDataWithSelectedAirPortModel(const std::shared_ptr<AirPortApbeanlistModel>& model,
                                                                   bool isDepart) override;
    void calendarOnewayDateSelected(CalendarController& calendar, double date) override;
    void calendarDepartDateReturnDate(CalendarController& calendar, double departDate, double returnDate) override;

    // pf::TableViewDataSource / pf::TableViewDelegate.
    long numberOfRowsInSection(pf::TableView& tableView, long section) override;
    std::shared_ptr<pf::TableViewCell> cellForRowAtIndexPath(pf::TableView& tableView,
                                                             const pf::IndexPath& indexPath) override;
    double heightForRowAtIndexPath(pf::TableView& tableView, const pf::IndexPath& indexPath) override;

    std::string typeName() const override { return "TRFlightSearchViewController"; }

private:
    bool checkValue();
    void showAlertViewWithMessage(const std::string& message);
    void checkOrderSubtracting();
    void requestRecommend();
    void addSearchBtn();
    void updateSrollviewWithTableview();
    void openPicker(bool departure);

    bool isRoundTrip_ = false;
    std::vector<std::string> imgArray_;
    std::shared_ptr<pf::Button> selectedTripButton_;
    std::shared_ptr<pf::ScrollView> scrollView_;
    std::shared_ptr<pf::ImageView> headerImage_;
    std::shared_ptr<EScrollerView> carousel_;
    std::shared_ptr<pf::View> tripBar_;
    std::shared_ptr<pf::Button> oneWayButton_, roundTripButton_;
    std::shared_ptr<pf::View> oneWayLine_, roundTripLine_;
    std::shared_ptr<pf::TableView> tableView_;
    std::shared_ptr<pf::ImageView> bottomImage_;
};
