#pragma once
// VXCalendarView: the months from the current one to about a year ahead in one vertically
// scrolling grid. Each month is a section: its title ("06月 2015年"), a row of weekday labels
// (日 一 二 三 四 五 六) and whole weeks from the Sunday on or before its first day to the Saturday
// on or after its last (4 to 6 rows). Days of the neighbouring months are grey and inert; "今天"
// and "明天" replace those days' numbers.
//
// Sizes, for a view W points wide: day cells are squares of side c = W / 7 rounded to the nearest
// point, the last column takes W − 6c; weekday cells are 30 points high; month titles 44.
//
// The highlighted (departure) day is red RGB(240,60,70) with white text; with isRoundTrip (or
// isPresentAndRound) and a return day, the return day is RGB(118,64,255) and the days strictly
// between are RGB(219,219,219) with RGB(102,102,102) numbers. Prices come from lowPriceDict
// ("yyyy-MM-dd" → digits, with or without "￥") and read "￥880" under enabled days; an entry of
// nothing but "￥", an empty text or null shows none.
//
// A day can be tapped when it lies in its section's month and the delegate allows it; the
// delegate hears the tap (the day at 00:00) and the grid reloads where it is. Every other reload
// scrolls to the top of the highlighted day's month, or to the first month when no month shown
// holds the highlighted day. Counting a month's rows reports r × (screen width / 7) + 77 to the
// delegate.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/foundation/Calendar.h"
#include "platform/foundation/DateFormatter.h"
#include "platform/foundation/Value.h"
#include "platform/lists/CollectionViewFlowLayout.h"
#include "platform/ui/View.h"

class VXCalendarView;

class VXCalendarViewDelegate {
public:
    virtual ~VXCalendarViewDelegate() = default;
    // Whether the day may be picked (every day when there is no delegate).
    virtual bool calendarViewShouldSelectDate(VXCalendarView& view, double date) { return true; }
    virtual void calendarViewDidSelectDate(VXCalendarView& view, double date) {}
    virtual void calendarViewHeight(VXCalendarView& view, double height) {}
};

class VXCalendarView : public pf::View, public pf::CollectionViewDataSource, public pf::CollectionViewDelegateFlowLayout {
public:
    static constexpr const char* kHeaderIdentifier = "VXCalendarHeaderViewIdentifier";
    static constexpr const char* kWeekdayIdentifier = "VXCalendarViewWeekdayCellIdentifier";
    static constexpr const char* kDayIdentifier = "VXCalendarViewDayCellIdentifier";
    static constexpr double kHeaderHeight = 44;
    static constexpr double kWeekdayHeight = 30;
    static constexpr double kYearSeconds = 31536000;

    // A view made now: from 00:00 today for 365 days, in the device's calendar.
    static std::shared_ptr<VXCalendarView> create(const pf::Rect& frame);
    explicit VXCalendarView(const pf::Rect& frame);

    std::weak_ptr<VXCalendarViewDelegate> delegate;

    const pf::Calendar& calendar() const { return calendar_; }
    void setCalendar(const pf::Calendar& calendar);
    double fromDate() const { return fromDate_; }
    void setFromDate(double date) { fromDate_ = date; }
    double toDate() const { return toDate_; }
    void setToDate(double date) { toDate_ = date; }
    // Both kept at 00:00 of the day given.
    std::optional<double> selectedDate() const { return selectedDate_; }
    void setSelectedDate(std::optional<double> date);
    std::optional<double> returnDate() const { return returnDate_; }
    void setReturnDate(std::optional<double> date);
    bool isRoundTrip = false;
    bool isPresentAndRound = false;
    bool isFromOther = false;
    // "yyyy-MM-dd" → price text.
    pf::Value lowPriceDict = pf::Value::makeDict();
    pf::Color separatorColor = pf::Color::rgb255(208, 209, 211);

    const std::vector<std::string>& weekdaySymbols() const { return weekdaySymbols_; }

    // Rebuilds the month list and reloads the grid.
    void reloadData();

    // The Sunday on or before the first day of the month, and the Saturday on or after its last.
    double firstVisibleDateOfMonth(double month) const;
    double lastVisibleDateOfMonth(double month) const;
    // Week rows of a month (4 to 6).
    int weekRowsOfMonth(double month) const;
    // The side of a day cell (W / 7 rounded) and the width of the last column.
    double daySide() const;
    double lastColumnWidth() const;
    // The day shown by item `item` (≥ 7) of section `section`.
    double dateForItem(long section, long item) const;
    // The content offset of the top of a month's section.
    double topOfSection(long section) const;

    // pf::CollectionViewDataSource.
    long numberOfSectionsInCollectionView(pf::CollectionView& collectionView) override;
    long numberOfItemsInSection(pf::CollectionView& collectionView, long section) override;
    std::shared_ptr<pf::CollectionViewCell> cellForItemAtIndexPath(pf::CollectionView& collectionView,
                                                                   const pf::IndexPath& indexPath) override;
    std::shared_ptr<pf::CollectionReusableView> viewForSupplementaryElementOfKind(pf::CollectionView& collectionView,
                                                                                 const std::string& kind,
                                                                                 const pf::IndexPath& indexPath) override;
    // pf::CollectionViewDelegateFlowLayout.
    pf::Size sizeForItemAtIndexPath(pf::CollectionView& collectionView, pf::CollectionViewFlowLayout& layout,
                                    const pf::IndexPath& indexPath) override;
    bool shouldHighlightItemAtIndexPath(pf::CollectionView& collectionView, const pf::IndexPath& indexPath) override;
    bool shouldSelectItemAtIndexPath(pf::CollectionView& collectionView, const pf::IndexPath& indexPath) override;
    void didSelectItemAtIndexPath(pf::CollectionView& collectionView, const pf::IndexPath& indexPath) override;

    void layoutSubviews() override;
    std::string typeName() const override { return "VXCalendarView"; }

private:
    void wire();
    void scrollToSelectedMonth();
    bool dateEnabled(const pf::IndexPath& indexPath);
    bool delegateAllows(double date);
    std::string priceText(double date) const;

    pf::Calendar calendar_;
    pf::DateFormatter monthFormatter_{"MM月 yyyy年"};
    pf::DateFormatter holidayDateFormatter_{"yyyy-MM-dd"};
    double fromDate_ = 0;
    double toDate_ = 0;
    std::optional<double> selectedDate_;
    std::optional<double> returnDate_;
    std::vector<double> monthDates_;
    std::vector<std::string> weekdaySymbols_;
    bool isDateSelected_ = false;
    bool handlingTap_ = false;
    std::shared_ptr<pf::CollectionView> collectionView_;
};
