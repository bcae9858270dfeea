#include "hotel/HotelDetailWriteTimeTableViewCell.h"

#include <cstdio>

#include "core/Amounts.h"
#include "core/DateCalendar.h"
#include "core/DisplayHelpers.h"
#include "core/GlobalUtils+Lookups.h"
#include "platform/foundation/Clock.h"
#include "platform/lists/TableView.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextMetrics.h"

namespace {

std::string fullHourText(long hour) {
    char text[32];
    std::snprintf(text, sizeof text, "%ld:00", hour);
    return text;
}

}  // namespace

HotelDetailWriteTimeTableViewCell::HotelDetailWriteTimeTableViewCell()
    : pf::TableViewCell(pf::TableViewCellStyle::Default, kIdentifier) {
    const int k = DisplayHelpers::fontStepForScreen();
    selectionStyle = pf::TableViewCellSelectionStyle::None;
    title_label_ = std::make_shared<pf::Label>();
    title_label_->setText("到店时间");
    title_label_->setFont(pf::Font::system(14 + k));
    title_label_->setTextColor(pf::Color::rgb255(77, 77, 77));
    timeLabel_ = std::make_shared<pf::Label>();
    timeLabel_->setFont(pf::Font::system(16 + k));
    timeLabel_->setTextColor(pf::Color::rgb255(128, 128, 128));
    timeLabel_->accessibilityIdentifier = "arriveTimeLabel";
    arrowImageView_ = std::make_shared<pf::ImageView>(pf::Image::named("me_home_grey_arrow"));
    contentView()->addSubview(title_label_);
    contentView()->addSubview(timeLabel_);
    contentView()->addSubview(arrowImageView_);
}

std::shared_ptr<HotelDetailWriteTimeTableViewCell>
HotelDetailWriteTimeTableViewCell::hotelDetailWriteTimeTableViewCellWithTableView(pf::TableView& tableView) {
    if (auto reused = std::dynamic_pointer_cast<HotelDetailWriteTimeTableViewCell>(tableView.dequeueReusableCell(kIdentifier))) {
        return reused;
    }
    return std::make_shared<HotelDetailWriteTimeTableViewCell>();
}

void HotelDetailWriteTimeTableViewCell::setArriveTime(const std::string& time) {
    arriveTime_ = time.empty() ? kDefaultTime : time;
    setTimeLabelStr(arriveTime_);
    const double now = pf::Clock::now();
    const long h = DateCalendar::hour(now);
    const long chosen = Amounts::leadingInteger(arriveTime_.substr(0, arriveTime_.find(':')));
    auto checkIn = GlobalUtils::dateWithFormatString(idate_);
    if (h >= 12 && checkIn && DateCalendar::sameDayWithDate(now, *checkIn)) {
        if (restArriveTime) {
            auto block = restArriveTime;
            block(h + 1);
        }
        arriveTime_ = fullHourText(h + 1);
        setTimeLabelStr(arriveTime_);
    }
    if (chosen > h + 1 && chosen >= 13) {
        arriveTime_ = fullHourText(chosen);
        setTimeLabelStr(arriveTime_);
    }
}

void HotelDetailWriteTimeTableViewCell::setTimeLabelStr(const std::string& text) {
    timeLabel_->setText(text);
    setNeedsLayout();
}

double HotelDetailWriteTimeTableViewCell::returnWidthWithStr(const std::string& text, double fontSize) {
    return pf::TextMetrics::current()
        .measure(text, pf::Font::system(fontSize + DisplayHelpers::fontStepForScreen()), pf::TextMetrics::kUnlimited, 1)
        .width;
}

void HotelDetailWriteTimeTableViewCell::layoutSubviews() {
    pf::TableViewCell::layoutSubviews();
    const double w = contentView()->bounds().width();
    const double h = contentView()->bounds().height();
    const double titleWidth = returnWidthWithStr(title_label_->text(), 14);
    title_label_->setFrame(pf::Rect(10, 0, titleWidth, h));
    const pf::Size arrow = arrowImageView_->image() ? arrowImageView_->image()->size() : pf::Size{8, 13};
    arrowImageView_->setFrame(pf::Rect(w - 10 - arrow.width, (h - arrow.height) / 2, arrow.width, arrow.height));
    const double x = title_label_->frame().maxX() + 20;
    timeLabel_->setFrame(pf::Rect(x, 0, arrowImageView_->frame().x() - x, h));
}
