#include "hotel/HotelQueryRows.h"

#include "core/DateCalendar.h"
#include "core/DateStrings.h"
#include "core/DisplayHelpers.h"
#include "hotel/HotelHelpers.h"
#include "hotel/HotelQueryModel.h"
#include "platform/foundation/Clock.h"
#include "platform/foundation/Strings.h"
#include "platform/ui/ActivityIndicatorView.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextField.h"
#include "platform/ui/TextMetrics.h"
#include "widgets/EScrollerView.h"
#include "widgets/KeyboardDoneBar.h"

namespace {

int queryRowFontStep() { return DisplayHelpers::fontStepForScreen(); }

std::shared_ptr<pf::Label> queryRowLabel(const pf::Rect& frame, double size, const pf::Color& color, bool bold = false) {
    auto label = std::make_shared<pf::Label>(frame);
    label->setFont(bold ? pf::Font::boldSystem(size) : pf::Font::system(size));
    label->setTextColor(color);
    label->userInteractionEnabled = false;
    return label;
}

double imageWidth(const char* name, double fallback) {
    auto image = pf::Image::named(name);
    return image ? image->size().width : fallback;
}

// A clear button at the right end of a row: the "delete_icon" picture, its width 0 while hidden.
std::shared_ptr<pf::Button> clearButton(const char* label) {
    auto button = pf::Button::create();
    button->setImage(pf::Image::named("delete_icon"), pf::ControlState::Normal);
    button->accessibilityLabel = label;
    return button;
}

void placeClearButton(pf::Button& button, double rightEdge, double height, bool shown) {
    const double width = shown ? imageWidth("delete_icon", 20) : 0;
    button.setFrame(pf::Rect(rightEdge - width, 0, width, height));
    button.hidden = !shown;
}

}  // namespace

// ---- Banner

HotelQueryAdTableViewCell::HotelQueryAdTableViewCell(double width, double height)
    : pf::TableViewCell(pf::TableViewCellStyle::Default, kReuseIdentifier) {
    selectionStyle = pf::TableViewCellSelectionStyle::None;
    setFrame(pf::Rect(0, 0, width, height));
    picture_ = std::make_shared<pf::ImageView>(pf::Image::named(kPlaceholderImage));
    picture_->setFrame(pf::Rect(10, 10, width - 20, height - 20));
    picture_->accessibilityIdentifier = kBannerId;
    contentView()->addSubview(picture_);
    auto line = std::make_shared<pf::View>(pf::Rect(0, height - 1, width, 1));
    line->backgroundColor = pf::Color::rgb255(219, 219, 219);
    contentView()->addSubview(line);
}

void HotelQueryAdTableViewCell::setImages(const std::vector<std::string>& images) {
    if (images == shown_ && (carousel_ || images.empty())) return;
    shown_ = images;
    if (carousel_) carousel_->removeFromSuperview();
    carousel_.reset();
    picture_->hidden = !images.empty();
    if (images.empty()) return;
    // No delegate: a tap on a banner does nothing.
    carousel_ = EScrollerView::create(picture_->frame(), images);
    carousel_->accessibilityIdentifier = kBannerId;
    contentView()->addSubview(carousel_);
}

// ---- City

HotelQueryCityTableViewCell::HotelQueryCityTableViewCell(double width, double height)
    : pf::TableViewCell(pf::TableViewCellStyle::Default, "cellID1") {
    selectionStyle = pf::TableViewCellSelectionStyle::None;
    setFrame(pf::Rect(0, 0, width, height));
    const int k = queryRowFontStep();
    stateLabel_ = queryRowLabel(pf::Rect(10, 0, 60, height), 13 + k, pf::Color::rgb255(102, 102, 102));
    stateLabel_->setText("目的地");
    contentView()->addSubview(stateLabel_);
    const double buttonWidth = 50;
    arrowX_ = width - buttonWidth - 10;
    cityLabel_ = queryRowLabel(pf::Rect(stateLabel_->frame().maxX(), 0, kAddressWidth, height), 18 + k, pf::Color::black());
    cityLabel_->accessibilityIdentifier = kCityLabelId;
    contentView()->addSubview(cityLabel_);
    locationButton_ = pf::Button::create();
    locationButton_->setFrame(pf::Rect(width - buttonWidth, 0, buttonWidth, height));
    locationButton_->setImage(pf::Image::named("hotel_my_location"), pf::ControlState::Normal);
    locationButton_->accessibilityLabel = kMyLocationLabel;
    locationButton_->addAction(
        [this](pf::Control&) {
            if (myLocation) myLocation();
        },
        pf::ControlEvents::TouchUpInside);
    contentView()->addSubview(locationButton_);
    spinner_ = std::make_shared<pf::ActivityIndicatorView>(pf::ActivityIndicatorViewStyle::Gray);
    spinner_->setFrame(pf::Rect(width - buttonWidth - 30, (height - 20) / 2, 20, 20));
    spinner_->hidden = true;
    contentView()->addSubview(spinner_);
}

void HotelQueryCityTableViewCell::setCityText(const std::string& text) { cityLabel_->setText(text); }

const std::string& HotelQueryCityTableViewCell::cityText() const { return cityLabel_->text(); }

void HotelQueryCityTableViewCell::setCityLabelWidth() {
    const int k = queryRowFontStep();
    const double available = arrowX_ - stateLabel_->frame().maxX() - 10;
    const double wide = pf::TextMetrics::current().measure(cityLabel_->text(), pf::Font::system(18 + k)).width;
    cityLabel_->setFont(pf::Font::system(wide > available ? 11 + k : 18 + k));
    pf::Rect f = cityLabel_->frame();
    f.size.width = available;
    cityLabel_->setFrame(f);
}

void HotelQueryCityTableViewCell::setLocating(bool locating) {
    spinner_->hidden = !locating;
    if (locating) {
        spinner_->startAnimating();
    } else {
        spinner_->stopAnimating();
    }
}

// ---- Dates

namespace {
std::string twoDigits(long value) { return pf::format("%02ld", value); }
}  // namespace

HotelQueryTimeTableViewCell::HotelQueryTimeTableViewCell(double width, double height)
    : pf::TableViewCell(pf::TableViewCellStyle::Default, "cellID2") {
    selectionStyle = pf::TableViewCellSelectionStyle::None;
    setFrame(pf::Rect(0, 0, width, height));
    const int k = queryRowFontStep();
    const double left = width / 320 * 80;
    const pf::Color grey = pf::Color::rgb255(102, 102, 102);
    const double captionHeight = pf::TextMetrics::current().lineHeight(pf::Font::system(15 + k));
    const double dayHeight = height - captionHeight - 10;
    auto column = [&](double x, const char* caption, std::shared_ptr<pf::Label>& day, std::shared_ptr<pf::Label>& month,
                      std::shared_ptr<pf::Label>& week) {
        auto title = queryRowLabel(pf::Rect(x, 5, left, captionHeight), 15 + k, grey);
        title->setText(caption);
        contentView()->addSubview(title);
        day = queryRowLabel(pf::Rect(x, title->frame().maxY(), 40 + 2 * k, dayHeight), 27 + k, pf::Color::black(), true);
        contentView()->addSubview(day);
        month = queryRowLabel(pf::Rect(day->frame().maxX(), title->frame().maxY(), 50, dayHeight / 2), 13 + k, grey);
        contentView()->addSubview(month);
        week = queryRowLabel(pf::Rect(day->frame().maxX(), month->frame().maxY(), 50, dayHeight / 2), 13 + k, grey);
        contentView()->addSubview(week);
    };
    column(10, "入住", inDay_, inMonth_, inWeek_);
    column(width / 2 + 10, "离店", outDay_, outMonth_, outWeek_);
    nights_ = queryRowLabel(pf::Rect(width / 2 - 30, 0, 50, height), 14 + k, grey);
    nights_->setTextAlignment(pf::TextAlignment::Center);
    contentView()->addSubview(nights_);
}

double HotelQueryTimeTableViewCell::heightForFontStep(int k) {
    auto& metrics = pf::TextMetrics::current();
    return 2 * metrics.lineHeight(pf::Font::system(15 + k)) + metrics.lineHeight(pf::Font::system(14 + k)) + 25;
}

std::string HotelQueryTimeTableViewCell::checkInWeekText(double enterTime) {
    if (DateCalendar::sameDayWithDate(enterTime, pf::Clock::now())) return "今天";
    return DateStrings::weekdayName(DateCalendar::weekday(enterTime));
}

std::string HotelQueryTimeTableViewCell::checkOutWeekText(double quitTime) {
    if (DateCalendar::sameDayWithDate(quitTime, DateCalendar::followingDay(pf::Clock::now()))) return "明天";
    return DateStrings::weekdayName(DateCalendar::weekday(quitTime));
}

long HotelQueryTimeTableViewCell::nights(double enterTime, double quitTime) {
    return HotelHelpers::nightsBetween(HotelHelpers::dayText(enterTime), HotelHelpers::dayText(quitTime));
}

void HotelQueryTimeTableViewCell::setModel(const HotelQueryModel& model) {
    inDay_->setText(twoDigits(DateCalendar::day(model.enterTime)));
    inMonth_->setText(pf::format("%d月", DateCalendar::month(model.enterTime)));
    inWeek_->setText(checkInWeekText(model.enterTime));
    outDay_->setText(twoDigits(DateCalendar::day(model.quitTime)));
    outMonth_->setText(pf::format("%d月", DateCalendar::month(model.quitTime)));
    outWeek_->setText(checkOutWeekText(model.quitTime));
    nights_->setText(pf::format("%ld晚", nights(model.enterTime, model.quitTime)));
}

// ---- Keyword

HotelQuaryGJDCell::HotelQuaryGJDCell(double width, double height)
    : pf::TableViewCell(pf::TableViewCellStyle::Default, "HotelQuaryGJDCell") {
    selectionStyle = pf::TableViewCellSelectionStyle::None;
    setFrame(pf::Rect(0, 0, width, height));
    const int k = queryRowFontStep();
    rightEdge_ = width - 10;
    field_ = std::make_shared<pf::TextField>(pf::Rect(10, 0, rightEdge_ - 10, height));
    field_->tag = kFieldTag;
    field_->setPlaceholder(kPlaceholder);
    field_->setFont(pf::Font::system(15 + k));
    field_->returnKeyType = pf::ReturnKeyType::Done;
    std::weak_ptr<pf::TextField> weak = field_;
    field_->inputAccessoryView = KeyboardDoneBar::make(width, [weak] {
        if (auto f = weak.lock()) f->resignFirstResponder();
    });
    contentView()->addSubview(field_);
    clear_ = clearButton(kClearLabel);
    clear_->addAction(
        [this](pf::Control&) {
            field_->setText("");
            field_->setPlaceholder(kPlaceholder);
            showClearButton(false);
        },
        pf::ControlEvents::TouchUpInside);
    contentView()->addSubview(clear_);
    showClearButton(false);
}

std::string HotelQuaryGJDCell::keyword() const { return field_->text(); }

void HotelQuaryGJDCell::showClearButton(bool shown) {
    placeClearButton(*clear_, rightEdge_, frame().height(), shown);
    pf::Rect f = field_->frame();
    f.size.width = clear_->frame().x() - f.x();
    field_->setFrame(f);
}

// ---- Price and star

HotelQuaryJXCell::HotelQuaryJXCell(double width, double height)
    : pf::TableViewCell(pf::TableViewCellStyle::Default, "HotelQuaryJXCell") {
    selectionStyle = pf::TableViewCellSelectionStyle::None;
    setFrame(pf::Rect(0, 0, width, height));
    rightEdge_ = width - 10;
    summary_ = queryRowLabel(pf::Rect(10, 0, rightEdge_ - 10, height), 15 + queryRowFontStep(), pf::Color::rgb255(102, 102, 102));
    summary_->tag = kSummaryTag;
    summary_->setText(kPlaceholder);
    contentView()->addSubview(summary_);
    clear_ = clearButton(kClearLabel);
    clear_->addAction(
        [this](pf::Control&) {
            setSummary(kPlaceholder, false);
            if (cleared) cleared();
        },
        pf::ControlEvents::TouchUpInside);
    contentView()->addSubview(clear_);
    placeClearButton(*clear_, rightEdge_, height, false);
}

void HotelQuaryJXCell::setSummary(const std::string& text, bool clearShown) {
    summary_->setText(text);
    placeClearButton(*clear_, rightEdge_, frame().height(), clearShown);
}
