#pragma once
// DateFormatter: dates to text and back with date patterns ("yyyy-MM-dd HH:mm:ss", "MM月dd日",
// "EEE" for the weekday). Dates are seconds since 1970. The locale defaults to "zh_CN" and the
// zone to the device zone (read when the text is made, so a later change of zone applies).
// Parsing is strict: a text that does not fit the pattern completely gives no date.
#include <memory>
#include <optional>
#include <string>

namespace pf {

class DateFormatter {
public:
    explicit DateFormatter(std::string pattern = "yyyy-MM-dd HH:mm:ss");
    ~DateFormatter();
    DateFormatter(const DateFormatter& other);
    DateFormatter& operator=(const DateFormatter& other);
    DateFormatter(DateFormatter&&) noexcept;
    DateFormatter& operator=(DateFormatter&&) noexcept;

    void setDateFormat(std::string pattern);
    const std::string& dateFormat() const { return pattern_; }
    void setLocale(std::string localeId);  // "zh_CN", "en_US_POSIX"
    const std::string& locale() const { return locale_; }
    // An explicit zone; an empty identifier goes back to following the device zone.
    void setTimeZone(std::string identifier);
    const std::string& timeZone() const { return zone_; }

    std::string stringFromDate(double secondsSince1970) const;
    std::optional<double> dateFromString(const std::string& text) const;

    // One-off conveniences.
    static std::string format(double date, const std::string& pattern);
    static std::optional<double> parse(const std::string& text, const std::string& pattern);

private:
    struct Impl;
    Impl& impl() const;  // (re)built when the pattern, locale or zone changed

    std::string pattern_;
    std::string locale_ = "zh_CN";
    std::string zone_;
    mutable std::unique_ptr<Impl> impl_;
};

}  // namespace pf
