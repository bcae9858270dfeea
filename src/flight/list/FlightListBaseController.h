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
// cabin class of the user default "selectedCabin", writes each flight's lowest price, applies the
// filter panel when there is one, then rebuilds the shown list in the background (sorted by the
// sort in force once a sort button was used) and reloads the table on the main loop; a rebuild
// started before a newer one is dropped. Empty results show "未找到符合您筛选条件的航班" (flights came
// but none passes) or "当日航班已售罄，请选择其它日期"; a failure shows the error page whose
// "重新加载" asks for the strip and the flights again. A failed strip request only puts the full
// date in the date label.
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "base/BaseViewController.h"
#include "flight/list/FlightRowNotifications.h"
#include "flight/list/FlightSelection.h"
#include "flight/list/MyNavView.h"
#include "flight/list/NewSelectTicketView.h"
#include "flight/list/NewTicketFlightListHeardView.h"
#include "flight/search/CalendarController.h"
#include "platform/foundation/DateFormatter.h"
#include "platform/lists/TableView.h"

class CustomBtn;
class TicketProductTableview;

class FlightListBaseController : public BaseViewController,
                                 public MyNavViewDelegate,
                                 public NewTicketFlightListHeardViewDelegate,
                                 public NewSelectTicketViewDelegete,
                                 public CalendarControllerDelegate,
                                 public pf::TableViewDataSource,
                                 public pf::TableViewDelegate {
public:
    using Flights = std::vector<std::shared_ptr<NewFlightModel>>;

    static constexpr const char* kFlightListPath = "flightEngine/getFlightList";
    static constexpr const char* kLowestPricePath = "flightEngine/getLowestPrice";
    static constexpr const char* kSelectedCabinKey = "selectedCabin";
    static constexpr const char* kEconomy = "经济舱";
    static constexpr const char* kFirstOrBusiness = "头等舱/商务舱";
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
    bool isRoundTrip() const { return isRoundTrip_; }

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

    // Requests.
    void sendSearchFlightListRequest();
    void sendBottomPriceRequestWithDate(const std::vector<std::string>& dates, const std::string& tag);

    // The list rules.
    Flights chooseSelectCabin(Flights flights) const;
    static Flights getLowestPrice(Flights flights);
    // The same on the flights in place.
    static void writeLowestPrices(const Flights& flights);
    void resetListArray() {
        shown_ = FlightSelection::all(rawDataArray_);
        listKeys_.keys.clear();
    }
    enum class Sort { EarlyToLate, LateToEarly, LowToHigh, HighToLow };
    static Flights sorted(Flights flights, Sort sort);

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

    // pf::TableViewDataSource / pf::TableViewDelegate.
    long numberOfSectionsInTableView(pf::TableView& tableView) override;
    long numberOfRowsInSection(pf::TableView& tableView, long section) override;
    void numberOfRowsInSections(pf::TableView& tableView, std::span<long> counts) override;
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

    // State, for those who open and inspect the screen.
    const Flights& copyListArrayM() const { return *copyListArrayM_; }
    const Flights& rawDataArray() const { return rawDataArray_; }
    // The shown flights, in order (made from the shown places).
    Flights listArray() const { return shown_.flights(); }
    const std::vector<std::string>& sectionArray() const { return sectionArray_; }
    double myDate() const { return myDate_; }
    long index() const { return index_; }
    const std::shared_ptr<MyNavView>& myNavView() const { return myNavView_; }
    const std::shared_ptr<pf::TableView>& tableView() const { return tableView_; }
    const std::shared_ptr<NewSelectTicketView>& selectView() const { return selectView_; }
    const std::shared_ptr<pf::Button>& dimViewBtn() const { return dimViewBtn_; }
    const std::shared_ptr<CustomBtn>& shaixuanBtn() const { return shaixuanBtn_; }
    const std::shared_ptr<pf::View>& toolBar() const { return toolBar_; }

protected:
    // The subclass's hand-over of a booked cabin (the record of the row notification).
    virtual void book(const FlightRowRecord& record) = 0;
    // Extra fields of the flight request.
    virtual void addFlightRequestFields(pf::Value& fields) const {}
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
    void requestThreeDays();
    void rebuildAndSort();
    std::optional<Sort> sortInForce(bool anyTitle) const;
    void showDateLabel(const std::string& text, const std::string& fare, double datePartSize);
    void showFullDateLabel();
    void moveDay(int by);
    void buildBottomView();

    // What a sort reads of a flight, kept beside the shown list in its order (listKeys_), so that
    // a sort tap reads no record: the departure time's order key (the time's bytes and length)
    // and the lowest price, each reduced to the bits in which the list's flights differ, then
    // ranked among the list's distinct keys (so that it fits in 32 bits and a sort needs few
    // passes). -1 bits: the keys do not fit (a time of more than 16 bytes, keys differing in more
    // than 64 bits); the records are sorted.
    struct OrderKey {
        uint32_t time = 0, price = 0;
    };
    struct OrderKeys {
        std::vector<OrderKey> keys;
        int timeBits = 0, priceBits = 0;
    };
    static OrderKeys orderKeysOf(const Flights& flights);
    // The keys of every flight of a day's reply, for the shown list of a filter: the time and
    // the lowest price of either cabin choice (economy, first or business), reduced as above over
    // the whole day (so that they order any part of it).
    struct DayKey {
        uint32_t time = 0, price = 0, firstPrice = 0;
        // The keys a list shows this flight with, for the cabin choice.
        OrderKey orderKey(bool firstClass) const { return {time, firstClass ? firstPrice : price}; }
    };
    struct DayKeys {
        std::vector<DayKey> keys;
        int timeBits = 0, priceBits = 0, firstPriceBits = 0;
        // Which lowest price the list last wrote into each flight (lowestPrice is written by the
        // lists only): 0 none yet, 1 economy's, 2 first or business.
        std::vector<uint8_t> written;
        // The day's places in rising order of the time, the price and the first or business
        // price (empty for keys that do not fit), ties in the day's order.
        std::array<std::vector<uint32_t>, 3> rising;
    };
    static DayKeys dayKeysOf(const Flights& flights);
    // A filter's flights (places of the day, in the day's order) put in the order of `sort` by
    // walking the day's order of its key, with their keys (the order the sort would give, ties
    // in the day's order); false, nothing changed, when the places are not in the day's order or
    // the day has no such order. `marks` is scratch.
    static bool putInSortOrder(const DayKeys& day, bool firstClass, Sort sort, std::vector<uint8_t>& marks,
                               std::vector<uint32_t>& places, std::vector<OrderKey>& keys);
    // A reply's flights as the screen keeps them, made where the reply is mapped (off the main
    // thread) for the cabin class and the sort in force when the request was made: all of them,
    // those of the cabin class (their lowest prices written), and those sorted, with their keys.
    struct DayList {
        std::shared_ptr<const Flights> all;
        Flights chosen;
        FlightSelection shown;  // of all
        OrderKeys shownKeys;
        DayKeys allKeys;
        std::string cabinClass;
        std::optional<Sort> sort;
    };
    static std::shared_ptr<DayList> dayListOf(Flights all, const std::string& cabinClass,
                                              std::optional<Sort> sort);
    static Flights chooseCabinOf(Flights flights, const std::string& cabinClass);
    static bool isOfCabin(const std::shared_ptr<NewFlightModel>& flight, const std::string& cabinClass);
    // The stable order (places) of `flights` by `sort`, read from the records.
    static std::vector<uint32_t> sortedOrder(const Flights& flights, Sort sort);
    static void writeLowestPricesFor(const Flights& flights, bool firstClass);
    // The cabin class the list keeps, "" (none) only for the return leg; the outbound list stores
    // economy when none is stored yet.
    std::string cabinClassInForce(bool store) const;
    // The shown list rebuilt as rebuildAndSort does, from a list already sorted.
    void rebuildWith(FlightSelection shown, OrderKeys keys);
    // The day's flights handed to the filter panel.
    void giveDayToPanel();
    // The shown list set with its keys, the previous list let go of off the main thread when
    // it was the last to hold its flights.
    void showList(FlightSelection flights, OrderKeys keys);
    // The shown list in the given order, by its keys (worked out from the records when they are
    // not at hand).
    void sortShownList(Sort sort);

    // The day's flights (shared with the filter panel and the shown list; replaced, never
    // changed, by a new reply), those of the cabin class, and the shown ones as places in a list.
    std::shared_ptr<const Flights> copyListArrayM_ = std::make_shared<const Flights>();
    Flights rawDataArray_;
    FlightSelection shown_;
    OrderKeys listKeys_;  // empty when not worked out for shown_
    DayKeys dayKeys_;     // of copyListArrayM_; empty when not worked out
    std::vector<uint32_t> sortOrder_, sortPlacesSpare_, sortCount_;
    std::vector<uint8_t> chosenMarks_;
    std::vector<OrderKey> sortKeysSpare_;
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
    unsigned long rebuildGeneration_ = 0;
};
