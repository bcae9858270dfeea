#pragma once
// FlightListBaseController: what the outbound list (NewTicketFlightListController) and the
// return-leg list (NewTicketRoundFlightListController) share: the screen of one day's flights of
// one leg, with the header and date strip, the table of flight rows that expand into cabin cards,
// the cabin popup, the filter panel and the bottom bar (filter, time sort, price sort). The leg
// (returnLeg) decides the route, the date of the search state that the screen shows and moves, and
// the few differences the two screens have; each subclass books in its own way.
//
// Requests: "flightEngine/getFlightList" {orgCity, dstCity, fltDate (+ the subclass's fields)};
// a new one cancels the one in flight, so a reply for a day no longer shown is dropped. The
// strip's "flightEngine/getLowestPrice" {orgCity, dstCity, startDate, endDate} with a tag: "" the
// three days around the shown day, "later" the day after, "forheard" the day before.
//
// A reply ("1000") keeps every flight (copyListArrayM), drops those without a cabin of the
// cabin class of the user default "selectedCabin", writes each flight's lowest price and applies
// the filter panel when there is one; the shown list is those flights, sorted by the sort in
// force once a sort button was used. The day's flights are read, and ordered by each sort key,
// off the main thread as the reply arrives (FlightDayList), so that the reply's handler, a sort
// tap and a filter only walk orders already made. Empty results show "未找到符合您筛选条件的航班"
// (flights came but none passes) or "当日航班已售罄，请选择其它日期"; a failure shows the error page
// whose "重新加载" asks for the strip and the flights again. A failed strip request only puts the
// full date in the date label.
#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "base/BaseViewController.h"
#include "flight/list/FlightDayList.h"
#include "flight/list/FlightRowNotifications.h"
#include "flight/list/FlightSelection.h"
#include "flight/list/MyNavView.h"
#include "flight/list/NewSelectTicketView.h"
#include "flight/list/NewTicketFlightListHeardView.h"
#include "flight/list/NewTicketProductCell.h"
#include "flight/search/CalendarController.h"
#include "platform/foundation/DateFormatter.h"
#include "platform/lists/TableView.h"

namespace PCMNWE {
struct FlightListQuery;
}
class CustomBtn;
struct ServiceReply;
class TicketProductTableview;

class FlightListBaseController : public BaseViewController,
                                 public MyNavViewDelegate,
                                 public NewTicketFlightListHeardViewDelegate,
                                 public NewSelectTicketViewDelegete,
                                 public CalendarControllerDelegate,
                                 public NewTicketProductCellDelegate,
                                 public pf::TableViewDataSource,
                                 public pf::TableViewDelegate {
public:
    using Flights = FlightDayList::Flights;
    using Sort = FlightDayList::Sort;

    static constexpr const char* kSelectedCabinKey = "selectedCabin";
    static constexpr const char* kEconomy = FlightDayList::kEconomy;
    static constexpr const char* kFirstOrBusiness = FlightDayList::kFirstOrBusiness;
    static constexpr const char* kTableId = "flightTable";  // the table of flight rows
    static constexpr const char* kFilterTitle = "筛选";
    static constexpr const char* kTimeTitle = "时间";
    static constexpr const char* kPriceTitle = "价格";
    static constexpr const char* kEarlyToLate = "从早到晚";
    static constexpr const char* kLateToEarly = "从晚到早";
    static constexpr const char* kLowToHigh = "从低到高";
    static constexpr const char* kHighToLow = "从高到低";
    static constexpr const char* kLaterTag = "later";
    static constexpr const char* kBeforeTag = "forheard";
    static constexpr long kSoldOutPage = 11;
    static constexpr long kNoMatchPage = 17;
    static constexpr long kTimeButtonTag = 5;
    static constexpr double kRowHeight = 155;
    static constexpr double kBarHeight = 49;

    explicit FlightListBaseController(bool returnLeg);

    void setIsRoundTrip(bool roundTrip) { isRoundTrip_ = roundTrip; }

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

    // Requests.
    void sendSearchFlightListRequest();
    void sendBottomPriceRequestWithDate(const std::vector<std::string>& dates, const std::string& tag);

    // The list rules (FlightDayList), for the cabin class of the user default "selectedCabin".
    Flights chooseSelectCabin(Flights flights) const;
    static Flights getLowestPrice(Flights flights);
    static Flights sorted(Flights flights, Sort sort) { return FlightDayList::sorted(std::move(flights), sort); }

    // Bottom bar.
    void timeBtnAndPriceBtnClick(pf::Button& button);
    void creatSelectView();
    void hideSelectView();
    // The backdrop of the cabin popup.
    void hideDimeViewBtn();

    // MyNavViewDelegate.
    void myNavViewClickBeforeBtn() override;
    void myNavViewCLickLaterBtn() override;
    void myNavViewCLickBackBtn() override;
    void calanderClick() override;
    // CalendarControllerDelegate.
    void calendarOnewayDateSelected(CalendarController& calendar, double date) override;
    // NewTicketFlightListHeardViewDelegate.
    void newTicketFlightListHeardViewClick(NewTicketFlightListHeardView& view, pf::Button& button) override;
    // NewSelectTicketViewDelegete.
    void newSelectTicketViewSelectArray(NewSelectTicketView& view, FlightSelection flights, bool isClearn) override;
    void newSelectTicketViewCancleClick(NewSelectTicketView& view) override;

    // Row notifications.
    void moreTickClick(const pf::Notification& notification);
    void ticketProductTableClickCell(const pf::Notification& notification);
    // NewTicketProductCellDelegate: the rules of a cabin of the popup ("flightEngine/getModifyRefundStip"
    // with the first ten characters of the departure time as its day, no busy overlay): any reply
    // opens a new rules popup (TipOneView) over the key window; a failure shows nothing.
    void newTicketProductCellRulesTapped(NewTicketProductCell& cell) override;

    // pf::TableViewDataSource / pf::TableViewDelegate.
    long numberOfSectionsInTableView(pf::TableView& tableView) override;
    long numberOfRowsInSection(pf::TableView& tableView, long section) override;
    void numberOfRowsInSectionRuns(pf::TableView& tableView, long sections, std::vector<pf::SectionRowCounts>& runs) override;
    std::shared_ptr<pf::TableViewCell> cellForRowAtIndexPath(pf::TableView& tableView,
                                                             const pf::IndexPath& indexPath) override;
    double heightForRowAtIndexPath(pf::TableView& tableView, const pf::IndexPath& indexPath) override;
    bool rowHeightsAreUniform(pf::TableView&) override { return true; }
    bool sectionsAreAlike(pf::TableView&) override { return true; }
    double heightForHeaderInSection(pf::TableView& tableView, long section) override;
    double heightForFooterInSection(pf::TableView& tableView, long section) override;
    std::shared_ptr<pf::View> viewForHeaderInSection(pf::TableView& tableView, long section) override;
    std::shared_ptr<pf::View> viewForFooterInSection(pf::TableView& tableView, long section) override;
    void scrollViewDidScroll(pf::ScrollView& scrollView) override;
    void scrollViewDidEndDragging(pf::ScrollView& scrollView, bool decelerate) override;
    void scrollViewDidEndDecelerating(pf::ScrollView& scrollView) override;

    const std::shared_ptr<MyNavView>& myNavView() const { return myNavView_; }

protected:
    // The subclass's hand-over of a booked cabin (the record of the row notification).
    virtual void book(const FlightRowRecord& record) = 0;
    // What the subclass adds to the flight request.
    virtual void addFlightRequestFields(PCMNWE::FlightListQuery& query) const {}
    // The notification names of this list: more cabins, cabin row, book button.
    std::vector<std::string> bookingNames() const;
    std::string moreName() const;
    void addRowObservers();
    void removeRowObservers();

    bool returnLeg_;
    bool isRoundTrip_ = false;

private:
    std::shared_ptr<pf::Button> addDimButton(void (FlightListBaseController::*close)());
    void slideToolBar(bool hide);
    // The shown leg's date in the search state, and its texts.
    std::optional<double> legDate() const;
    void setLegDate(double date);
    std::string legDateString() const;
    void flightListReplied(const ServiceReply& reply);
    void lowestPricesReplied(const ServiceReply& reply, const std::string& tag);
    void requestThreeDays();
    std::optional<Sort> sortInForce(bool anyTitle) const;
    void showDateLabel(const std::string& text, const std::string& fare, double datePartSize);
    void showFullDateLabel();
    void moveDay(int by);
    void buildBottomView();

    // The cabin class the list keeps, "" (none) only for the return leg; the outbound list stores
    // economy when none is stored yet.
    std::string cabinClassInForce(bool store) const;
    // The day's flights handed to the filter panel.
    void giveDayToPanel();
    // The shown list: `places` of `day`, put in the order of `sort` when there is one.
    void showList(std::shared_ptr<FlightDayList> day, std::vector<uint32_t> places, std::optional<Sort> sort);

    // The day of the last reply (an empty day while a request is on its way): its flights are
    // copyListArrayM, shared with the filter panel. The shown flights are places in a day's
    // flights, that of the last reply or, for a filter confirmed while a new day was on its way,
    // the panel's.
    std::shared_ptr<FlightDayList> day_ = std::make_shared<FlightDayList>();
    std::shared_ptr<FlightDayList> shownDay_ = day_;
    FlightSelection shown_;
    std::vector<std::string> sectionArray_;
    std::set<long> expandedSections_;  // the sections of sectionArray_, as numbers
    double myDate_ = 0;
    long index_ = 0;
    pf::DateFormatter myFormatter_{"yyyy-MM-dd"};
    std::shared_ptr<MyNavView> myNavView_;
    std::shared_ptr<pf::TableView> tableView_;
    std::shared_ptr<pf::View> toolBar_;
    std::shared_ptr<CustomBtn> shaixuanBtn_, timeBtn_, priceBtn_;
    std::shared_ptr<pf::Button> timeOrPriceBtn_;
    std::shared_ptr<NewSelectTicketView> selectView_;
    std::shared_ptr<pf::Button> selectDimBtn_, dimViewBtn_;
    double height_ = 0;
    bool isShowToolBar_ = true, isScroll_ = false;
    double orginContentY_ = 0, orginToolY_ = 0, toolY_ = 0;
    std::shared_ptr<ServiceRequest> flightRequest_;
};
