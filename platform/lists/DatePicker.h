#pragma once
// DatePicker: wheels for a date, a time or both. The date is kept between the minimum and the
// maximum date (when set). setDate() is the program's call; pickDate() is the user's: the
// wheels stop on that date (held to the limits, whole minutes on the minute interval in the
// modes with a time) and, when it changed, ValueChanged is sent.
#include <optional>
#include <string>

#include "platform/ui/Control.h"

namespace pf {

enum class DatePickerMode { Time, Date, DateAndTime, CountDownTimer };

class DatePicker : public Control {
public:
    DatePicker() : DatePicker(Rect(0, 0, 320, 216)) {}
    explicit DatePicker(const Rect& frame);

    DatePickerMode datePickerMode = DatePickerMode::DateAndTime;
    std::string locale = "zh_CN";
    std::string timeZone;  // empty: the device zone
    long minuteInterval = 1;
    double countDownDuration = 0;

    // Seconds since 1970; now when the picker was made.
    double date() const { return date_; }
    void setDate(double date, bool animated = false);
    const std::optional<double>& minimumDate() const { return minimumDate_; }
    void setMinimumDate(std::optional<double> date);
    const std::optional<double>& maximumDate() const { return maximumDate_; }
    void setMaximumDate(std::optional<double> date);

    // Simulated input. Returns the date the wheels stopped on.
    double pickDate(double date);

    void draw(DrawContext& ctx) const override;
    std::string typeName() const override { return "DatePicker"; }
    // The date as the wheels show it: "yyyy-MM-dd", "HH:mm" or "yyyy-MM-dd HH:mm" by mode.
    std::string displayText() const override;

private:
    double clamp(double date) const;

    double date_;
    std::optional<double> minimumDate_;
    std::optional<double> maximumDate_;
};

}  // namespace pf
