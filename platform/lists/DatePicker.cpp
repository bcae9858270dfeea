#include "platform/lists/DatePicker.h"

#include <algorithm>
#include <cmath>

#include "platform/foundation/Calendar.h"
#include "platform/foundation/Clock.h"
#include "platform/foundation/DateFormatter.h"
#include "platform/ui/DrawContext.h"

namespace pf {

DatePicker::DatePicker(const Rect& frame) : Control(frame), date_(Clock::now()) { backgroundColor = Color::white(); }

double DatePicker::clamp(double date) const {
    if (minimumDate_ && date < *minimumDate_) date = *minimumDate_;
    if (maximumDate_ && date > *maximumDate_) date = *maximumDate_;
    return date;
}

void DatePicker::setDate(double date, bool animated) { date_ = clamp(date); }

void DatePicker::setMinimumDate(std::optional<double> date) {
    minimumDate_ = date;
    date_ = clamp(date_);
}

void DatePicker::setMaximumDate(std::optional<double> date) {
    maximumDate_ = date;
    date_ = clamp(date_);
}

double DatePicker::pickDate(double date) {
    if (datePickerMode == DatePickerMode::Time || datePickerMode == DatePickerMode::DateAndTime) {
        // The wheels show whole minutes on the interval.
        Calendar cal(timeZone);
        DateComponents c = cal.components(date);
        long step = std::max(1L, minuteInterval);
        c.minute = int(c.minute / step * step);
        c.second = 0;
        date = cal.dateFromComponents(c);
    }
    date = clamp(date);
    if (date != date_) {
        date_ = date;
        auto keep = shared_from_this();
        sendActionsForControlEvents(ControlEvents::ValueChanged);
    }
    return date_;
}

std::string DatePicker::displayText() const {
    const char* pattern = "yyyy-MM-dd HH:mm";
    if (datePickerMode == DatePickerMode::Date) pattern = "yyyy-MM-dd";
    if (datePickerMode == DatePickerMode::Time) pattern = "HH:mm";
    DateFormatter f(pattern);
    f.setLocale(locale);
    f.setTimeZone(timeZone);
    return f.stringFromDate(date_);
}

void DatePicker::draw(DrawContext& ctx) const {
    // The selection band with the date as the wheels show it.
    Rect b = bounds();
    Color line = Color::rgb255(200, 199, 204);
    ctx.fillRect(Rect(b.x(), b.midY() - 16, b.width(), 0.5), line);
    ctx.fillRect(Rect(b.x(), b.midY() + 15.5, b.width(), 0.5), line);
    TextStyle style;
    style.font = Font::system(21);
    style.alignment = TextAlignment::Center;
    ctx.drawText(displayText(), Rect(b.x(), b.midY() - 16, b.width(), 32), style);
}

}  // namespace pf
