#include "flight/search/VXCalendarViewWeekdayCell.h"

#include "platform/ui/Label.h"

VXCalendarViewWeekdayCell::VXCalendarViewWeekdayCell() {
    titleLabel_->setFont(pf::Font::system(12));
    enabled_ = false;
}

void VXCalendarViewWeekdayCell::setWeekday(int weekday) {
    weekday_ = weekday;
    setNeedsLayout();
}
