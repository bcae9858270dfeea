#include "platform/foundation/DateFormatter.h"

#include <unicode/gregocal.h>
#include <unicode/locid.h>
#include <unicode/smpdtfmt.h>
#include <unicode/timezone.h>
#include <unicode/unistr.h>

#include <map>

#include "platform/foundation/TimeZone.h"

namespace pf {

struct DateFormatter::Impl {
    std::unique_ptr<icu::SimpleDateFormat> format;
    std::string zone;  // the zone the format was built for
};

DateFormatter::DateFormatter(std::string pattern) : pattern_(std::move(pattern)) {}
DateFormatter::~DateFormatter() = default;
DateFormatter::DateFormatter(const DateFormatter& o) : pattern_(o.pattern_), locale_(o.locale_), zone_(o.zone_) {}
DateFormatter& DateFormatter::operator=(const DateFormatter& o) {
    if (this != &o) {
        pattern_ = o.pattern_;
        locale_ = o.locale_;
        zone_ = o.zone_;
        impl_.reset();
    }
    return *this;
}
DateFormatter::DateFormatter(DateFormatter&&) noexcept = default;
DateFormatter& DateFormatter::operator=(DateFormatter&&) noexcept = default;

void DateFormatter::setDateFormat(std::string pattern) {
    pattern_ = std::move(pattern);
    impl_.reset();
}

void DateFormatter::setLocale(std::string localeId) {
    locale_ = std::move(localeId);
    impl_.reset();
}

void DateFormatter::setTimeZone(std::string identifier) {
    zone_ = std::move(identifier);
    impl_.reset();
}

DateFormatter::Impl& DateFormatter::impl() const {
    std::string zone = zone_.empty() ? TimeZone::deviceZone() : zone_;
    if (impl_ && impl_->format && impl_->zone == zone) return *impl_;
    impl_ = std::make_unique<Impl>();
    impl_->zone = zone;
    UErrorCode status = U_ZERO_ERROR;
    icu::Locale loc(locale_.c_str());
    auto fmt = std::make_unique<icu::SimpleDateFormat>(icu::UnicodeString::fromUTF8(pattern_), loc, status);
    if (U_FAILURE(status)) return *impl_;  // no format: every call gives an empty result
    // Always the Gregorian calendar, whatever the locale would choose.
    auto* cal = new icu::GregorianCalendar(icu::TimeZone::createTimeZone(icu::UnicodeString::fromUTF8(zone)), loc,
                                           status);
    if (U_FAILURE(status)) {
        delete cal;
        return *impl_;
    }
    fmt->adoptCalendar(cal);
    fmt->setLenient(false);
    impl_->format = std::move(fmt);
    return *impl_;
}

std::string DateFormatter::stringFromDate(double secondsSince1970) const {
    auto& i = impl();
    if (!i.format) return {};
    icu::UnicodeString out;
    i.format->format(secondsSince1970 * 1000.0, out);
    std::string s;
    out.toUTF8String(s);
    return s;
}

std::optional<double> DateFormatter::dateFromString(const std::string& text) const {
    auto& i = impl();
    if (!i.format || text.empty()) return std::nullopt;
    auto u = icu::UnicodeString::fromUTF8(text);
    icu::ParsePosition pos(0);
    UDate d = i.format->parse(u, pos);
    // The whole text must be consumed: "2026-01-15 10:00" is not a "yyyy-MM-dd" date.
    if (pos.getErrorIndex() >= 0 || pos.getIndex() != u.length()) return std::nullopt;
    return d / 1000.0;
}

namespace {

// The formatters of the one-call forms, one per pattern and thread: building an ICU format costs
// far more than using it, and a screen formats every day of a calendar.
const DateFormatter& formatterFor(const std::string& pattern) {
    thread_local std::map<std::string, DateFormatter> formatters;
    if (formatters.size() > 64) formatters.clear();
    auto it = formatters.find(pattern);
    if (it == formatters.end()) it = formatters.emplace(pattern, DateFormatter(pattern)).first;
    return it->second;
}

}  // namespace

std::string DateFormatter::format(double date, const std::string& pattern) {
    return formatterFor(pattern).stringFromDate(date);
}

std::optional<double> DateFormatter::parse(const std::string& text, const std::string& pattern) {
    return formatterFor(pattern).dateFromString(text);
}

}  // namespace pf
