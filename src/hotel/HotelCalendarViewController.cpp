#include "hotel/HotelCalendarViewController.h"

#include <chrono>
#include <cstdio>

#include "core/DateCalendar.h"
#include "core/DisplayHelpers.h"
#include "core/GlobalUtils+Lookups.h"
#include "core/SharedSelf.h"
#include "hotel/HCModel.h"
#include "hotel/HCMonthView.h"
#include "platform/controllers/Screen.h"
#include "platform/foundation/Calendar.h"
#include "platform/foundation/Clock.h"
#include "platform/foundation/DateFormatter.h"
#include "platform/foundation/Dispatch.h"
#include "platform/foundation/Timer.h"
#include "platform/ui/Animation.h"
#include "platform/ui/Label.h"

namespace {

pf::Size calendarScreen() { return pf::Screen::main().bounds().size; }

// The local midnight of a calendar day, made as the text "yyyy-MM-dd" read back.
double calendarMidnight(int year, int month, int day) {
    char text[32];
    std::snprintf(text, sizeof text, "%d-%02d-%02d", year, month, day);
    return GlobalUtils::dateWithFormatString(text).value_or(0);
}

}  // namespace

std::shared_ptr<HotelCalendarViewController> HotelCalendarViewController::stayCalendar(
    std::weak_ptr<HotelCalendarViewControllerDelegate> delegate, double inDate, double outDate) {
    auto calendar = std::make_shared<HotelCalendarViewController>();
    calendar->monthNum = 6;
    calendar->delegate = std::move(delegate);
    calendar->setTitle("选择入住日期");
    calendar->inOrOutType = 0;
    calendar->hcType = 1;
    calendar->inDate = inDate;
    // The check-out as a calendar day: its "yyyy-MM-dd" read back (its local midnight).
    calendar->outDate = GlobalUtils::dateWithFormatString(GlobalUtils::stringWithDate(outDate)).value_or(outDate);
    return calendar;
}

HotelCalendarViewController::HotelCalendarViewController() {
    edgesForExtendedLayout = pf::RectEdge::None;
}

void HotelCalendarViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    setTitle(kTitle);
    if (hcType == 1) {
        initDoubleData();
    } else {
        initSingleData();
    }
    const pf::Size screen = calendarScreen();
    tableView_ = std::make_shared<pf::TableView>(pf::Rect(0, 0, screen.width, screen.height - 64));
    tableView_->backgroundColor = pf::Color::rgb255(233, 236, 241);
    tableView_->separatorStyle = pf::TableViewCellSeparatorStyle::None;
    tableView_->bounces = false;
    tableView_->accessibilityIdentifier = kMonthsId;
    tableView_->allowsSelection = false;
    auto self = sharedSelf(this);
    tableView_->setDataSource(self);
    tableView_->setDelegate(self);
    view()->addSubview(tableView_);
}

void HotelCalendarViewController::viewWillAppear(bool animated) {
    BaseViewController::viewWillAppear(animated);
    // The title an opener set is replaced.
    setTitle(kTitle);
    if (!isAnimation_) {
        cover_ = createViewWithFrame(pf::Rect(), kChooseIn, "", 16, 10);
        isAnimation_ = true;
    }
}

void HotelCalendarViewController::viewWillDisappear(bool animated) {
    BaseViewController::viewWillDisappear(animated);
    removeCover(false);
}

void HotelCalendarViewController::backHome() { dismissViewController(true); }

// ---- Months ----

void HotelCalendarViewController::initDoubleData() { buildMonths(true); }

void HotelCalendarViewController::initSingleData() { buildMonths(false); }

long HotelCalendarViewController::doubleState(const HCModel& day, bool building) const {
    auto calendar = pf::Calendar::current();
    if (calendar.isSameDay(day.date, inDate)) return HCModel::kCheckIn;
    if (calendar.isSameDay(day.date, outDate)) return HCModel::kCheckOut;
    if (day.date > inDate && day.date < outDate) return HCModel::kInStay;
    if (building && day.date < pf::Clock::now() && !calendar.isToday(day.date)) return HCModel::kUnavailable;
    return HCModel::kSelectable;
}

void HotelCalendarViewController::buildMonths(bool doublePick) {
    const double now = pf::Clock::now();
    if (!currentDate) currentDate = now;
    auto calendar = pf::Calendar::current();
    monthArray_.clear();
    double first = DateCalendar::firstDayOfTheMonth(now);
    for (long m = 0; m < monthNum; ++m) {
        Month month;
        const int w = DateCalendar::weekday(first);
        const int n = DateCalendar::numberOfDaysInMonth(first);
        const int weeks = DateCalendar::numberOfWeeksInMonth(first);
        for (int i = w - 1; i >= 1; --i) {
            auto filler = HCModel::create(calendar.addDays(first, -i), HCModel::kUnavailable);
            filler->filler = true;
            month.days.push_back(filler);
        }
        for (int d = 1; d <= n; ++d) {
            auto day = HCModel::create(calendarMidnight(DateCalendar::year(first), DateCalendar::month(first), d),
                                       HCModel::kSelectable);
            if (doublePick) {
                day->hcDateType = doubleState(*day, true);
                if (day->hcDateType == HCModel::kCheckIn) day->flagStr = "入住";
                if (day->hcDateType == HCModel::kCheckOut) day->flagStr = "离店";
            } else if (calendar.isSameDay(day->date, *currentDate)) {
                day->hcDateType = HCModel::kChosen;
                day->flagStr = inOrOutType != 0 ? "离店" : "入住";
            } else if (day->date < now) {
                day->hcDateType = HCModel::kUnavailable;
            }
            month.days.push_back(day);
        }
        const double next = DateCalendar::firstDayOfTheFollowingMonth(first);
        const int trailing = weeks * 7 - (w - 1) - n;
        for (int i = 0; i < trailing; ++i) {
            auto filler = HCModel::create(calendar.addDays(next, i), HCModel::kUnavailable);
            filler->filler = true;
            month.days.push_back(filler);
        }
        month.title = pf::DateFormatter::format(first, "yyyy年MM月");
        monthArray_.push_back(std::move(month));
        first = next;
    }
}

void HotelCalendarViewController::refreshTableView() {
    for (auto& month : monthArray_) {
        for (auto& day : month.days) {
            if (day->hcDateType == HCModel::kUnavailable) continue;
            day->hcDateType = doubleState(*day, false);
            day->flagStr = day->hcDateType == HCModel::kCheckIn    ? "入住"
                           : day->hcDateType == HCModel::kCheckOut ? "离店"
                                                                   : "";
        }
    }
    if (tableView_) tableView_->reloadData();
}

// ---- Taps ----

void HotelCalendarViewController::hcDateView(HCDateView&, const std::shared_ptr<HCModel>& model) {
    if (hcType == 1) {
        hcDateViewDouble(model);
    } else {
        hcDateViewSingle(model);
    }
}

void HotelCalendarViewController::showCardLater() {
    auto self = sharedSelf(this);
    pf::dispatchAfter(kCardDelay, [self] { self->createCover(); });
}

void HotelCalendarViewController::hcDateViewDouble(const std::shared_ptr<HCModel>& model) {
    if (!model) return;
    // Whole 24-hour periods from now to the start of the day, counted down.
    const std::chrono::duration<double> ahead(pf::Calendar::current().startOfDay(model->date) - pf::Clock::now());
    if (std::chrono::floor<std::chrono::days>(ahead).count() >= kWindowDays) {
        customAlert(kTooEarly);
        removeCover(true);
        showCardLater();
        return;
    }
    if (inOrOutType == 1) {
        if (model->date <= inDate) {
            customAlert(kOutBeforeIn);
            removeCover(true);
            showCardLater();
            return;
        }
        outDate = model->date;
        refreshTableView();
        auto listener = delegate.lock();
        if (listener && listener->hasDidSelectedInDateOutDate()) {
            // The timer holds the calendar until it fires.
            auto self = sharedSelf(this);
            pf::Timer::scheduled(kResultDelay, false, [self](pf::Timer&) { self->goBack(); });
        }
        return;
    }
    inDate = model->date;
    outDate = 0;  // no check-out yet: matches no day and bounds no stay
    refreshTableView();
    removeCover(true);
    inOrOutType = 1;
    showCardLater();
}

void HotelCalendarViewController::hcDateViewSingle(const std::shared_ptr<HCModel>& model) {
    if (!model) return;
    for (auto& month : monthArray_) {
        for (auto& day : month.days) {
            if (day->hcDateType != HCModel::kUnavailable) day->hcDateType = HCModel::kSelectable;
        }
    }
    model->hcDateType = HCModel::kChosen;
    model->flagStr = inOrOutType != 0 ? "离店" : "入住";
    if (tableView_) tableView_->reloadData();
    auto listener = delegate.lock();
    if (listener && listener->hasDidSelectedDate()) {
        listener->hotelCalendarViewControllerDidSelectedDate(*this, model->date);
    }
}

void HotelCalendarViewController::goBack() {
    auto listener = delegate.lock();
    if (listener && listener->hasDidSelectedInDateOutDate()) {
        listener->hotelCalendarViewControllerDidSelectedInDateOutDate(*this, inDate, outDate);
    }
}

// ---- The prompt card ----

std::shared_ptr<pf::View> HotelCalendarViewController::createViewWithFrame(const pf::Rect& frameIn,
                                                                           const std::string& title,
                                                                           const std::string& tipTitle,
                                                                           double bigFontSize, double smallFontSize) {
    const pf::Size screen = calendarScreen();
    const int k = DisplayHelpers::fontStepForScreen();
    pf::Rect frame = frameIn;
    std::string tip = tipTitle;
    if (tip.empty()) {
        frame = pf::Rect(-screen.width / 2, screen.height - 178, screen.width / 2, 50);
        tip = kCardTip;
        bigFontSize = 16;
        smallFontSize = 10;
    }
    auto card = std::make_shared<pf::View>(frame);
    card->backgroundColor = pf::Color::black().withAlpha(0.6);
    card->layer().cornerRadius = 5;
    card->clipsToBounds = true;
    auto titleLabel = std::make_shared<pf::Label>();
    titleLabel->setText(title);
    titleLabel->setFont(pf::Font::system(bigFontSize + k));
    titleLabel->setTextColor(pf::Color::white());
    titleLabel->sizeToFit();
    const pf::Size titleSize = titleLabel->bounds().size;
    auto tipLabel = std::make_shared<pf::Label>();
    tipLabel->setText(tip);
    tipLabel->setFont(pf::Font::system(smallFontSize + k));
    tipLabel->setTextColor(pf::Color::white());
    tipLabel->sizeToFit();
    const double titleX = (frame.width() - titleSize.width) / 2;
    const double titleY = (frame.height() - titleSize.height - tipLabel->bounds().height()) / 2;
    titleLabel->setFrame(pf::Rect(titleX, titleY, titleSize.width, titleSize.height));
    tipLabel->setFrame(pf::Rect(titleX, titleLabel->frame().maxY(), tipLabel->bounds().width(),
                                tipLabel->bounds().height()));
    card->addSubview(titleLabel);
    card->addSubview(tipLabel);
    view()->addSubview(card);
    pf::animate(kCardSlide, [card, screen] {
        pf::Rect f = card->frame();
        f.origin.x = screen.width / 4;
        card->setFrame(f);
    });
    return card;
}

void HotelCalendarViewController::createCover() {
    if (isAnimation_) return;
    cover_ = createViewWithFrame(pf::Rect(), inOrOutType == 1 ? kChooseOut : kChooseIn, "", 16, 10);
    isAnimation_ = true;
}

void HotelCalendarViewController::removeCover(bool animated) {
    auto card = cover_.lock();
    cover_.reset();
    isAnimation_ = false;
    if (!card) return;
    if (!animated) {
        card->removeFromSuperview();
        return;
    }
    const double w = calendarScreen().width;
    pf::animate(
        kCardSlide,
        [card, w] {
            pf::Rect f = card->frame();
            f.origin.x = w;
            card->setFrame(f);
        },
        [card](bool) { card->removeFromSuperview(); });
}

// ---- The month table ----

double HotelCalendarViewController::dayGap() const { return (calendarScreen().width - 3) / 7 + 0.5; }

long HotelCalendarViewController::numberOfSectionsInTableView(pf::TableView&) { return long(monthArray_.size()); }

double HotelCalendarViewController::heightForRowAtIndexPath(pf::TableView&, const pf::IndexPath& indexPath) {
    if (indexPath.row == 0) return HCMonthView::kHeight;
    const auto& month = monthArray_[size_t(indexPath.section)];
    return double(month.days.size() / 7) * dayGap() + 0.5;
}

std::shared_ptr<pf::TableViewCell> HotelCalendarViewController::cellForRowAtIndexPath(pf::TableView&,
                                                                                     const pf::IndexPath& indexPath) {
    const double w = calendarScreen().width;
    const auto& month = monthArray_[size_t(indexPath.section)];
    auto cell = std::make_shared<pf::TableViewCell>();
    cell->selectionStyle = pf::TableViewCellSelectionStyle::None;
    if (indexPath.row == 0) {
        auto heading = std::make_shared<HCMonthView>(pf::Rect(0, 0, w, HCMonthView::kHeight));
        heading->setMonthStr(month.title);
        cell->contentView()->addSubview(heading);
        return cell;
    }
    cell->backgroundColor = pf::Color::rgb255(154, 154, 154);
    cell->contentView()->backgroundColor = pf::Color::rgb255(154, 154, 154);
    const double side = (w - 3) / 7;
    const double gap = dayGap();
    std::weak_ptr<HCDateViewDelegate> listener = std::static_pointer_cast<HCDateViewDelegate>(sharedSelf(this));
    for (size_t i = 0; i < month.days.size(); ++i) {
        const double c = double(i % 7), r = double(i / 7);
        auto day = HCDateView::create(pf::Rect(c * gap, r * gap + 0.5, side, side), month.days[i]);
        day->delegate = listener;
        cell->contentView()->addSubview(day);
    }
    return cell;
}
