#include "flight/search/VXCalendarViewDayCell.h"

#include "platform/controllers/Screen.h"
#include "platform/ui/Label.h"

void VXCalendarViewDayCell::setDate(double day, double firstOfMonth, const pf::Calendar& cal) {
    date = day;
    month = firstOfMonth;
    calendar = cal;
    const pf::DateComponents d = cal.components(day);
    const pf::DateComponents m = cal.components(firstOfMonth);
    weekday = d.weekday;
    titleLabel_->setText(std::to_string(d.day));
    setEnabled(d.year == m.year && d.month == m.month);
}

void VXCalendarViewDayCell::draw(pf::DrawContext& ctx) const {
    VXCalendarViewCell::draw(ctx);
    if (weekday == 7) return;
    const double t = 1 / pf::Screen::main().scale();
    const double w = bounds().width(), h = bounds().height();
    drawCalendarCellLine(ctx, separatorColor, w - t, t, w - t, h, t);
}
