#pragma once
// VXCalendarViewWeekdayCell: a weekday label of the month view ("日" … "六"), 12 points, made
// disabled (it never reacts).
#include <string>

#include "flight/search/VXCalendarViewCell.h"

class VXCalendarViewWeekdayCell : public VXCalendarViewCell {
public:
    VXCalendarViewWeekdayCell();

    int weekday() const { return weekday_; }
    void setWeekday(int weekday);

    std::string typeName() const override { return "VXCalendarViewWeekdayCell"; }

private:
    int weekday_ = 0;
};
