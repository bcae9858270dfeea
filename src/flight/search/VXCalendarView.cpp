#include "flight/search/VXCalendarView.h"

#include <algorithm>
#include <cmath>

#include "core/DisplayHelpers.h"
#include "core/SharedSelf.h"
#include "flight/search/VXCalendarHeaderView.h"
#include "flight/search/VXCalendarViewDayCell.h"
#include "flight/search/VXCalendarViewLayout.h"
#include "flight/search/VXCalendarViewWeekdayCell.h"
#include "flight/search/VXDateAdditions.h"
#include "flight/search/VXFastDateEnumeration.h"
#include "platform/controllers/Screen.h"
#include "platform/foundation/Clock.h"
#include "platform/foundation/Strings.h"
#include "platform/lists/CollectionView.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"

namespace {

const pf::Color kCalendarGridGrey = pf::Color::white(0.96);
const pf::Color kCalendarHighlightRed = pf::Color::rgb255(240, 60, 70);
const pf::Color kCalendarReturnPurple = pf::Color::rgb255(118, 64, 255);
const pf::Color kCalendarBetweenGrey = pf::Color::rgb255(219, 219, 219);
const pf::Color kCalendarBetweenText = pf::Color::rgb255(102, 102, 102);
const pf::Color kCalendarPriceRed = pf::Color::rgb255(255, 59, 48);

}  // namespace

std::shared_ptr<VXCalendarView> VXCalendarView::create(const pf::Rect& frame) {
    auto view = std::make_shared<VXCalendarView>(frame);
    view->wire();
    view->reloadData();
    return view;
}

VXCalendarView::VXCalendarView(const pf::Rect& frame) : pf::View(frame) {
    calendar_ = pf::Calendar::current();
    fromDate_ = VXDateAdditions::beginningOfDay(pf::Clock::now(), calendar_);
    toDate_ = fromDate_ + kYearSeconds;
    collectionView_ = std::make_shared<pf::CollectionView>(bounds(), std::make_shared<VXCalendarViewLayout>());
    collectionView_->backgroundColor = kCalendarGridGrey;
    collectionView_->showsVerticalScrollIndicator = false;
    collectionView_->showsHorizontalScrollIndicator = false;
    collectionView_->registerClass<VXCalendarViewWeekdayCell>(kWeekdayIdentifier);
    collectionView_->registerClass<VXCalendarViewDayCell>(kDayIdentifier);
    collectionView_->registerSupplementaryClass(pf::kCollectionElementKindSectionHeader, kHeaderIdentifier,
                                                [] { return std::make_shared<VXCalendarHeaderView>(); });
    addSubview(collectionView_);
}

void VXCalendarView::wire() {
    auto self = sharedSelf(this);
    collectionView_->setDataSource(self);
    collectionView_->setDelegate(self);
}

void VXCalendarView::setCalendar(const pf::Calendar& calendar) { calendar_ = calendar; }

void VXCalendarView::setSelectedDate(std::optional<double> date) {
    selectedDate_ = date ? std::optional<double>(VXDateAdditions::beginningOfDay(*date, calendar_)) : std::nullopt;
}

void VXCalendarView::setReturnDate(std::optional<double> date) {
    returnDate_ = date ? std::optional<double>(VXDateAdditions::beginningOfDay(*date, calendar_)) : std::nullopt;
}

void VXCalendarView::layoutSubviews() { collectionView_->setFrame(bounds()); }

void VXCalendarView::reloadData() {
    monthDates_ = VXFastDateEnumeration(VXDateAdditions::firstDateOfMonth(fromDate_, calendar_),
                                        VXDateAdditions::firstDateOfMonth(toDate_, calendar_), calendar_,
                                        VXFastDateEnumeration::Unit::Month)
                      .dates();
    weekdaySymbols_ = {"日", "一", "二", "三", "四", "五", "六"};
    collectionView_->setFrame(bounds());
    collectionView_->reloadData();
}

// ---- Geometry

double VXCalendarView::firstVisibleDateOfMonth(double month) const {
    const int weekday = calendar_.components(VXDateAdditions::firstDateOfMonth(month, calendar_)).weekday;
    return VXDateAdditions::dateWithDay(month, 1 - (weekday - 1) % 7, calendar_);
}

double VXCalendarView::lastVisibleDateOfMonth(double month) const {
    const double last = VXDateAdditions::lastDateOfMonth(month, calendar_);
    const pf::DateComponents c = calendar_.components(last);
    return VXDateAdditions::dateWithDay(month, c.day + 7 - (c.weekday - 1) % 7 - 1, calendar_);
}

int VXCalendarView::weekRowsOfMonth(double month) const {
    const int days = calendar_.calendarDaysBetween(firstVisibleDateOfMonth(month), lastVisibleDateOfMonth(month)) + 1;
    return days / 7;
}

double VXCalendarView::daySide() const { return std::round(bounds().width() / 7); }

double VXCalendarView::lastColumnWidth() const { return bounds().width() - 6 * daySide(); }

double VXCalendarView::dateForItem(long section, long item) const {
    const double first = firstVisibleDateOfMonth(monthDates_[size_t(section)]);
    const pf::DateComponents c = calendar_.components(first);
    pf::DateComponents made;
    made.year = c.year;
    made.month = c.month;
    made.day = c.day + int(item - 7);
    return calendar_.dateFromComponents(made);
}

double VXCalendarView::topOfSection(long section) const {
    double top = 0;
    for (long s = 0; s < section && size_t(s) < monthDates_.size(); ++s) {
        top += kHeaderHeight + kWeekdayHeight + weekRowsOfMonth(monthDates_[size_t(s)]) * daySide();
    }
    return top;
}

// The grid goes to the top of the month that holds the highlighted day, worked out from the
// months' own row counts; without such a month it goes to the first.
void VXCalendarView::scrollToSelectedMonth() {
    long target = 0;
    if (selectedDate_) {
        for (size_t k = 0; k < monthDates_.size(); ++k) {
            const pf::DateComponents m = calendar_.components(monthDates_[k]);
            const pf::DateComponents s = calendar_.components(*selectedDate_);
            if (m.year == s.year && m.month == s.month) target = long(k);
        }
    }
    const double total = topOfSection(long(monthDates_.size()));
    const double maxOffset = std::max(0.0, total - collectionView_->bounds().height());
    collectionView_->setContentOffset({0, std::min(topOfSection(target), maxOffset)});
}

// ---- Data source

long VXCalendarView::numberOfSectionsInCollectionView(pf::CollectionView&) {
    if (!isDateSelected_) scrollToSelectedMonth();
    if (!handlingTap_) isDateSelected_ = false;
    return long(monthDates_.size());
}

long VXCalendarView::numberOfItemsInSection(pf::CollectionView&, long section) {
    if (section < 0 || size_t(section) >= monthDates_.size()) return 0;
    const int rows = weekRowsOfMonth(monthDates_[size_t(section)]);
    if (auto d = delegate.lock()) d->calendarViewHeight(*this, rows * (pf::Screen::main().bounds().width() / 7) + 77);
    return 7 + 7 * rows;
}

std::shared_ptr<pf::CollectionReusableView> VXCalendarView::viewForSupplementaryElementOfKind(
    pf::CollectionView& collectionView, const std::string& kind, const pf::IndexPath& indexPath) {
    auto header = std::static_pointer_cast<VXCalendarHeaderView>(
        collectionView.dequeueReusableSupplementaryView(kind, kHeaderIdentifier, indexPath));
    if (!header) return nullptr;
    header->leftButton()->hidden = true;
    header->rightButton()->hidden = true;
    const size_t section = size_t(indexPath.section);
    header->titleLabel()->setText(section < monthDates_.size() ? monthFormatter_.stringFromDate(monthDates_[section])
                                                               : std::string());
    header->backgroundColor = collectionView.backgroundColor;
    return header;
}

bool VXCalendarView::delegateAllows(double date) {
    auto d = delegate.lock();
    return !d || d->calendarViewShouldSelectDate(*this, date);
}

std::string VXCalendarView::priceText(double date) const {
    if (lowPriceDict.empty()) return {};
    const pf::Value& entry = lowPriceDict[holidayDateFormatter_.stringFromDate(date)];
    const std::string price = pf::replaceAll(entry.toString(), "￥", "");
    return price.empty() ? std::string() : "￥" + price;
}

std::shared_ptr<pf::CollectionViewCell> VXCalendarView::cellForItemAtIndexPath(pf::CollectionView& collectionView,
                                                                               const pf::IndexPath& indexPath) {
    if (indexPath.item() < 7) {
        auto cell = std::static_pointer_cast<VXCalendarViewWeekdayCell>(
            collectionView.dequeueReusableCell(kWeekdayIdentifier, indexPath));
        cell->backgroundColor = collectionView.backgroundColor;
        cell->titleLabel()->setText(weekdaySymbols_[size_t(indexPath.item())]);
        cell->titleLabel()->setTextColor(pf::Color::black());
        cell->holidayLabel()->setText("");
        cell->separatorColor = separatorColor;
        cell->setWeekday(int(indexPath.item()) + 1);
        return cell;
    }
    auto cell = std::static_pointer_cast<VXCalendarViewDayCell>(collectionView.dequeueReusableCell(kDayIdentifier, indexPath));
    const double day = dateForItem(indexPath.section, indexPath.item());
    cell->separatorColor = separatorColor;
    cell->setDate(day, monthDates_[size_t(indexPath.section)], calendar_);
    cell->bargainPriceIcon()->hidden = true;
    if (calendar_.isToday(day)) cell->titleLabel()->setText("今天");
    else if (calendar_.isTomorrow(day)) cell->titleLabel()->setText("明天");
    if (cell->isEnabled() && !delegateAllows(day)) cell->setEnabled(false);
    const bool enabled = cell->isEnabled();
    const pf::Color background = cell->backgroundColor;
    const pf::Color number = cell->titleLabel()->textColor();
    const std::string price = enabled ? priceText(day) : std::string();
    cell->holidayLabel()->setText(price);
    cell->holidayLabel()->setTextColor(kCalendarPriceRed);
    if (selectedDate_ && enabled && calendar_.isSameDay(day, *selectedDate_)) {
        cell->backgroundColor = kCalendarHighlightRed;
        cell->titleLabel()->setTextColor(pf::Color::white());
        cell->holidayLabel()->setTextColor(pf::Color::white());
        return cell;
    }
    cell->backgroundColor = background;
    cell->titleLabel()->setTextColor(number);
    const bool returnApplies = enabled && returnDate_ && (isRoundTrip || isPresentAndRound);
    if (!returnApplies) return cell;
    if (calendar_.isSameDay(day, *returnDate_)) {
        cell->backgroundColor = kCalendarReturnPurple;
        cell->titleLabel()->setTextColor(pf::Color::white());
        cell->holidayLabel()->setTextColor(pf::Color::white());
    } else if (selectedDate_ && day > *selectedDate_ && day < *returnDate_) {
        cell->backgroundColor = kCalendarBetweenGrey;
        cell->titleLabel()->setTextColor(kCalendarBetweenText);
    }
    return cell;
}

// ---- Layout and touches

pf::Size VXCalendarView::sizeForItemAtIndexPath(pf::CollectionView&, pf::CollectionViewFlowLayout&,
                                                const pf::IndexPath& indexPath) {
    const double side = daySide();
    const double width = indexPath.item() % 7 == 6 ? lastColumnWidth() : side;
    return {width, indexPath.item() < 7 ? kWeekdayHeight : side};
}

bool VXCalendarView::dateEnabled(const pf::IndexPath& indexPath) {
    if (indexPath.item() < 7 || size_t(indexPath.section) >= monthDates_.size()) return false;
    const double day = dateForItem(indexPath.section, indexPath.item());
    const pf::DateComponents d = calendar_.components(day);
    const pf::DateComponents m = calendar_.components(monthDates_[size_t(indexPath.section)]);
    return d.year == m.year && d.month == m.month && delegateAllows(day);
}

bool VXCalendarView::shouldHighlightItemAtIndexPath(pf::CollectionView&, const pf::IndexPath& indexPath) {
    return dateEnabled(indexPath);
}

bool VXCalendarView::shouldSelectItemAtIndexPath(pf::CollectionView&, const pf::IndexPath& indexPath) {
    return dateEnabled(indexPath);
}

void VXCalendarView::didSelectItemAtIndexPath(pf::CollectionView& collectionView, const pf::IndexPath& indexPath) {
    auto keep = sharedSelf(this);
    isDateSelected_ = true;
    handlingTap_ = true;
    if (dateEnabled(indexPath)) {
        if (auto d = delegate.lock()) d->calendarViewDidSelectDate(*this, dateForItem(indexPath.section, indexPath.item()));
    }
    collectionView.reloadData();
    handlingTap_ = false;
    isDateSelected_ = false;
}
