#include "flight/search/VXFastDateEnumeration.h"

#include <tuple>

namespace {

// Whole months from `from` to `to` in the calendar (the day and time of day decide whether
// the last month is whole).
int wholeMonthsBetween(const pf::Calendar& calendar, double from, double to) {
    const pf::DateComponents a = calendar.components(from);
    const pf::DateComponents b = calendar.components(to);
    int months = (b.year - a.year) * 12 + (b.month - a.month);
    auto rest = [](const pf::DateComponents& c) { return std::make_tuple(c.day, c.hour, c.minute, c.second); };
    if (months > 0 && rest(b) < rest(a)) --months;
    return months;
}

}  // namespace

VXFastDateEnumeration::VXFastDateEnumeration(double fromDate, double toDate, pf::Calendar calendar, Unit unit)
    : fromDate_(fromDate), toDate_(toDate), calendar_(std::move(calendar)), unit_(unit) {
    switch (unit_) {
        case Unit::Month: components_ = wholeMonthsBetween(calendar_, fromDate_, toDate_); break;
        case Unit::Year: components_ = wholeMonthsBetween(calendar_, fromDate_, toDate_) / 12; break;
        case Unit::Day: components_ = calendar_.wholeDaysBetween(fromDate_, toDate_); break;
    }
    dates_ = dates();
}

std::vector<double> VXFastDateEnumeration::dates() const {
    std::vector<double> out;
    for (int k = 0; k <= components_; ++k) {
        switch (unit_) {
            case Unit::Month: out.push_back(calendar_.addMonths(fromDate_, k)); break;
            case Unit::Year: out.push_back(calendar_.addYears(fromDate_, k)); break;
            case Unit::Day: out.push_back(calendar_.addDays(fromDate_, k)); break;
        }
    }
    return out;
}

std::vector<double>::const_iterator VXFastDateEnumeration::begin() const { return dates_.begin(); }
std::vector<double>::const_iterator VXFastDateEnumeration::end() const { return dates_.end(); }
