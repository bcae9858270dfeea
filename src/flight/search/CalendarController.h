#pragma once
// CalendarController: the date screen of the flight channel, titled "选择日期". It shows the month
// view (VXCalendarView) for about a year, marks the departure day (and, for a return trip, the
// return day and the days between), writes under each of the next 31 days its lowest fare from
// "flightEngine/getLowestPrice" {orgCity, dstCity, startDate today, endDate today + 30,
// "yyyy-MM-dd"} when the search state holds both airport codes, and hands the pick to its
// delegate. Days before today cannot be picked.
//
// Openers: the search form pushes the shared instance (shareInstance: its price table emptied and
// the departure step chosen on every call); the flight lists present a new one (isPresentView,
// with its own 64-point header "日期选择" whose back control dismisses it; isPresentAndRound for
// the return leg, which asks for the reverse direction and marks the return day); the
// travel-companion form pushes a new one by route (isFromYueBan: no prices, short prompts; the
// pick goes to onPick).
//
// One way: a tap hands the day to calendarOnewayDateSelected (a presented return-leg calendar
// first refuses days before the search state's departure day with "返程时间不能早于去程时间").
// Return trip: a floating prompt "请选择去程日期" slides in over the window; the first tap takes
// the departure (a return day not after it stays marked), the prompt makes way for
// "请选择返程日期" and the prices of the way back are asked; the second tap takes the return day
// (one before the departure: "返程时间不能早于去程时间", still waiting; the departure day itself is
// accepted), stores both days in the search state and, 0.2 s later, removes the prompt and hands
// both days to calendarDepartDateReturnDate. The prompt never outlives the screen. The delegate
// (held weakly) decides what else to store; it closes the screen.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "base/BaseViewController.h"
#include "flight/search/VXCalendarView.h"

class CalendarController;
class ServiceRequest;

class CalendarControllerDelegate {
public:
    virtual ~CalendarControllerDelegate() = default;
    // A day picked in one-way, presented or travel-companion mode (00:00 of the day).
    virtual void calendarOnewayDateSelected(CalendarController& calendar, double date) {}
    // Both days of a completed return trip.
    virtual void calendarDepartDateReturnDate(CalendarController& calendar, double departDate, double returnDate) {}
    // The height of a month section, as the month view reports it.
    virtual void calendarHeight(CalendarController& calendar, double height) {}
};

class CalendarController : public BaseViewController, public VXCalendarViewDelegate {
public:
    static constexpr const char* kTitle = "选择日期";
    static constexpr const char* kPresentedTitle = "日期选择";
    static constexpr const char* kDepartPrompt = "请选择去程日期";
    static constexpr const char* kReturnPrompt = "请选择返程日期";
    static constexpr const char* kYueBanDepartPrompt = "出发日期";
    static constexpr const char* kYueBanReturnPrompt = "返回日期";
    static constexpr const char* kReturnTooEarly = "返程时间不能早于去程时间";
    static constexpr double kReturnAnswerDelay = 0.2;

    // The shared screen of the search form; every call empties its price table, sets isFromOther
    // NO and starts at the departure step.
    static std::shared_ptr<CalendarController> shareInstance();
    CalendarController();

    std::weak_ptr<CalendarControllerDelegate> delegate;
    // Also told of a one-way pick (00:00 of the day), for an opener that is no delegate.
    std::function<void(double date)> onPick;
    unsigned long buttonType = 0;  // 0 departure, 1 return
    bool isRoundTrip = false;
    std::optional<double> departDate;
    std::optional<double> returnDate;
    bool isPresentView = false;
    bool isPresentAndRound = false;
    bool isFromYueBan = false;
    bool isFromSearchFlightVc = false;
    bool isFromOther = false;
    // YES while the next tap of a return trip picks the departure.
    bool isFromData = true;
    // Handed to the month view on every appearance (always empty then).
    pf::Value lowPriceDict = pf::Value::makeDict();

    // The lowest-price request, "go" (departure → arrival) or "back"; always "back" for the
    // presented return leg.
    void getlowestPriceWithGoOrBack(const std::string& direction);
    // Dismisses a presented screen, else pops it.
    void back();

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;
    void viewDidDisappear(bool animated) override;

    // VXCalendarViewDelegate.
    bool calendarViewShouldSelectDate(VXCalendarView& view, double date) override;
    void calendarViewDidSelectDate(VXCalendarView& view, double date) override;
    void calendarViewHeight(VXCalendarView& view, double height) override;

    std::string typeName() const override { return "CalendarController"; }

private:
    void showPrompt(const std::string& title);
    void removePrompt();
    bool isShown() const;

    std::shared_ptr<VXCalendarView> calendarView_;
    std::shared_ptr<pf::View> coverView_;
    std::shared_ptr<pf::View> presentedHeader_;
    std::shared_ptr<ServiceRequest> priceRequest_;
    bool shown_ = false;
};
