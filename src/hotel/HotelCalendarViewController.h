#pragma once
// HotelCalendarViewController: the modal calendar of a hotel stay, titled "选择日期" whatever its
// opener set. It lists `monthNum` whole months from the month of the present moment, one section
// each (the month heading, then its day grid), and a dark prompt card near the bottom says which
// date is expected next.
//
// Double pick (hcType 1; every opener uses it): the first tap sets the check-in day, the second
// the check-out day; 0.8 s after a valid check-out the delegate gets both dates (local
// midnights) and closes the calendar (the calendar never closes itself after a pick). A day that
// starts 61 or more whole days after the present moment is refused with "最早可提前预定60天";
// a check-out not after the check-in with "离店日期不能早于入住日期". Single pick (any other
// hcType): a tap marks the day and tells the delegate at once.
//
// The openers: monthNum 6, inOrOutType 0, hcType 1, inDate and outDate the current stay; the
// calendar is presented inside a new navigation controller. Its back button dismisses it without
// telling the delegate.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/BaseViewController.h"
#include "hotel/HCDateView.h"
#include "platform/lists/TableView.h"

class HCModel;
class HotelCalendarViewController;

// Each method is called only when the delegate says it has it.
class HotelCalendarViewControllerDelegate {
public:
    virtual ~HotelCalendarViewControllerDelegate() = default;
    virtual bool hasDidSelectedInDateOutDate() const { return false; }
    virtual void hotelCalendarViewControllerDidSelectedInDateOutDate(HotelCalendarViewController& calendar,
                                                                     double inDate, double outDate) {}
    virtual bool hasDidSelectedDate() const { return false; }
    virtual void hotelCalendarViewControllerDidSelectedDate(HotelCalendarViewController& calendar, double date) {}
};

class HotelCalendarViewController : public BaseViewController,
                                    public pf::TableViewDataSource,
                                    public pf::TableViewDelegate,
                                    public HCDateViewDelegate {
public:
    static constexpr const char* kTitle = "选择日期";
    // The stay calendar of a search (six months, "选择入住日期", check-in then check-out) for the
    // stay given, its check-out taken as its calendar day; the caller presents it in a navigation
    // controller.
    static std::shared_ptr<HotelCalendarViewController> stayCalendar(
        std::weak_ptr<HotelCalendarViewControllerDelegate> delegate, double inDate, double outDate);
    static constexpr const char* kTooEarly = "最早可提前预定60天";
    static constexpr const char* kOutBeforeIn = "离店日期不能早于入住日期";
    static constexpr const char* kChooseIn = "请选择入住日期";
    static constexpr const char* kChooseOut = "请选择离店日期";
    static constexpr const char* kCardTip = "*注:该日期为目的地日期";
    static constexpr const char* kMonthsId = "hotelCalendarMonths";  // the month table
    static constexpr int kWindowDays = 61;         // a day this many whole days ahead is refused
    static constexpr double kCardDelay = 0.5;      // the card comes back after a refusal or a check-in
    static constexpr double kResultDelay = 0.8;    // the double-pick result after the check-out
    static constexpr double kCardSlide = 0.5;

    struct Month {
        std::vector<std::shared_ptr<HCModel>> days;  // a multiple of 7
        std::string title;                           // "yyyy年MM月"
    };

    HotelCalendarViewController();

    long monthNum = 6;
    long hcType = 1;
    long inOrOutType = 0;  // 0 check-in expected, 1 check-out expected
    std::optional<double> currentDate;  // single pick: the preselected day
    double inDate = 0;
    double outDate = 0;
    std::weak_ptr<HotelCalendarViewControllerDelegate> delegate;

    std::shared_ptr<pf::View> cover() const { return cover_.lock(); }

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;
    // The back button: dismisses the calendar.
    void backHome() override;

    // HCDateViewDelegate: a tap on an available day.
    void hcDateView(HCDateView& view, const std::shared_ptr<HCModel>& model) override;
    void hcDateViewDouble(const std::shared_ptr<HCModel>& model);
    void hcDateViewSingle(const std::shared_ptr<HCModel>& model);

    // The prompt card: defaults for an empty tip (see the source); slides in from the left.
    std::shared_ptr<pf::View> createViewWithFrame(const pf::Rect& frame, const std::string& title,
                                                  const std::string& tipTitle, double bigFontSize, double smallFontSize);
    void createCover();
    void removeCover(bool animated);
    // Recomputes the double-pick states of every available day and reloads the table.
    void refreshTableView();
    // Delivers the double-pick result.
    void goBack();

    // pf::TableViewDataSource / pf::TableViewDelegate
    long numberOfSectionsInTableView(pf::TableView& tableView) override;
    long numberOfRowsInSection(pf::TableView& tableView, long section) override { return 2; }
    std::shared_ptr<pf::TableViewCell> cellForRowAtIndexPath(pf::TableView& tableView,
                                                             const pf::IndexPath& indexPath) override;
    double heightForRowAtIndexPath(pf::TableView& tableView, const pf::IndexPath& indexPath) override;
    double heightForHeaderInSection(pf::TableView& tableView, long section) override { return 0; }
    double heightForFooterInSection(pf::TableView& tableView, long section) override { return 0; }

    std::string typeName() const override { return "HotelCalendarViewController"; }

private:
    void initDoubleData();
    void initSingleData();
    void buildMonths(bool doublePick);
    long doubleState(const HCModel& day, bool building) const;
    double dayGap() const;
    void showCardLater();

    std::vector<Month> monthArray_;
    std::shared_ptr<pf::TableView> tableView_;
    std::weak_ptr<pf::View> cover_;
    bool isAnimation_ = false;
};
