#include "hotel/HCMonthView.h"

#include "platform/ui/Label.h"

HCMonthView::HCMonthView(const pf::Rect& frame) : pf::View(frame) {
    backgroundColor = pf::Color::rgb255(242, 242, 242);
    const pf::Color grey = pf::Color::rgb255(76, 76, 76);
    const double w = frame.width();
    monthLabel_ = std::make_shared<pf::Label>(pf::Rect(0, 0, w, 50));
    monthLabel_->setFont(pf::Font::system(20));
    monthLabel_->setTextColor(grey);
    monthLabel_->setTextAlignment(pf::TextAlignment::Center);
    addSubview(monthLabel_);
    static const char* const kWeekdays[] = {"日", "一", "二", "三", "四", "五", "六"};
    for (int i = 0; i < 7; ++i) {
        auto day = std::make_shared<pf::Label>(pf::Rect(w / 7 * i, 50, w / 7, 20));
        day->setText(kWeekdays[i]);
        day->setFont(pf::Font::system(13));
        day->setTextColor(grey);
        day->setTextAlignment(pf::TextAlignment::Center);
        addSubview(day);
    }
}

void HCMonthView::setMonthStr(const std::string& month) {
    monthStr_ = month;
    monthLabel_->setText(month);
}
