#pragma once
// VXCalendarViewDayCell: a day of the month view: its day (00:00), the first day of the month of
// its section, and its weekday (1 Sunday … 7 Saturday). Every column but Saturday's also draws a
// right line.
#include <string>

#include "flight/search/VXCalendarViewCell.h"

class VXCalendarViewDayCell : public VXCalendarViewCell {
public:
    double date = 0;
    double month = 0;
    int weekday = 1;

    // The day number as title; enabled exactly when the day lies in the month.
    void setDate(double day, double firstOfMonth, const pf::Calendar& calendar);

    void draw(pf::DrawContext& ctx) const override;
    std::string typeName() const override { return "VXCalendarViewDayCell"; }
};
