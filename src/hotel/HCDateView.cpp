#include "hotel/HCDateView.h"

#include "core/DateCalendar.h"
#include "core/GlobalUtils+Lookups.h"
#include "core/SharedSelf.h"
#include "hotel/HCModel.h"
#include "platform/foundation/Calendar.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"

std::shared_ptr<HCDateView> HCDateView::create(const pf::Rect& frame, std::shared_ptr<HCModel> model) {
    auto view = std::make_shared<HCDateView>(frame);
    view->button_->addTarget(view, &HCDateView::tapped, pf::ControlEvents::TouchUpInside);
    view->setHcModel(std::move(model));
    return view;
}

HCDateView::HCDateView(const pf::Rect& frame) : pf::View(frame) {
    const double s = frame.width();
    dayLabel_ = std::make_shared<pf::Label>(pf::Rect(0, s / 4 - 5, s, s / 2));
    dayLabel_->setFont(pf::Font::system(13));
    dayLabel_->setTextAlignment(pf::TextAlignment::Center);
    subLabel_ = std::make_shared<pf::Label>(pf::Rect(0, 3 * s / 4 - 5, s, s / 4));
    subLabel_->setFont(pf::Font::system(11));
    subLabel_->setTextColor(pf::Color::white());
    subLabel_->setTextAlignment(pf::TextAlignment::Center);
    button_ = std::make_shared<pf::Button>(pf::Rect(0, 0, s, frame.height()));
    addSubview(dayLabel_);
    addSubview(subLabel_);
    addSubview(button_);
}

std::string HCDateView::dayText(double date) {
    auto calendar = pf::Calendar::current();
    if (calendar.isToday(date)) return "今天";
    if (calendar.isTomorrow(date)) return "明天";
    return std::to_string(DateCalendar::day(date));
}

void HCDateView::setHcModel(std::shared_ptr<HCModel> model) {
    hcModel_ = std::move(model);
    refresh();
}

void HCDateView::refresh() {
    if (!hcModel_) return;
    dayLabel_->setText(dayText(hcModel_->date));
    accessibilityIdentifier = (hcModel_->filler ? "filler:" : "") + GlobalUtils::stringWithDate(hcModel_->date);
    pf::Color background = pf::Color::white();
    pf::Color number = pf::Color::rgb255(76, 76, 76);
    bool caption = false;
    switch (hcModel_->hcDateType) {
        case HCModel::kUnavailable:
            background = pf::Color::rgb255(242, 242, 242);
            number = pf::Color::rgb255(154, 154, 154);
            break;
        case HCModel::kChosen:
        case HCModel::kCheckIn:
            background = pf::Color::rgb255(253, 55, 96);
            number = pf::Color::white();
            caption = true;
            break;
        case HCModel::kInStay:
            background = pf::Color::rgb255(208, 208, 208);
            break;
        case HCModel::kCheckOut:
            background = pf::Color::rgb255(139, 55, 253);
            number = pf::Color::white();
            caption = true;
            break;
        default:
            break;
    }
    backgroundColor = background;
    dayLabel_->setTextColor(number);
    subLabel_->setText(hcModel_->flagStr);
    subLabel_->hidden = !caption;
}

void HCDateView::tapped() {
    if (!hcModel_ || hcModel_->hcDateType == HCModel::kUnavailable) return;
    if (auto d = delegate.lock()) d->hcDateView(*this, hcModel_);
}
