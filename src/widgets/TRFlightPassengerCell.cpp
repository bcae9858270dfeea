#include "widgets/TRFlightPassengerCell.h"

#include "core/DisplayHelpers.h"
#include "core/SharedSelf.h"
#include "platform/lists/TableView.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextMetrics.h"

namespace {

std::shared_ptr<pf::Label> passengerRowLabel(double size) {
    auto label = std::make_shared<pf::Label>();
    label->setTextAlignment(pf::TextAlignment::Left);
    label->setFont(pf::Font::system(size));
    return label;
}

}  // namespace

std::shared_ptr<TRFlightPassengerCell> TRFlightPassengerCell::create(const std::string& identifier) {
    auto cell = std::make_shared<TRFlightPassengerCell>(identifier);
    cell->setUp();
    return cell;
}

std::shared_ptr<TRFlightPassengerCell> TRFlightPassengerCell::flightPassengerTable(pf::TableView& table,
                                                                                   const std::string& identifier,
                                                                                   unsigned long type) {
    auto cell = std::dynamic_pointer_cast<TRFlightPassengerCell>(table.dequeueReusableCell(identifier));
    if (!cell) cell = create(identifier);
    cell->setCellType(type);
    return cell;
}

TRFlightPassengerCell::TRFlightPassengerCell(const std::string& identifier)
    : pf::TableViewCell(pf::TableViewCellStyle::Default, identifier) {
    selectionStyle = pf::TableViewCellSelectionStyle::None;
    auto content = contentView();
    auto left = pf::Button::create();
    left->alpha = 0.1;
    content->addSubview(left);
    leftZone_ = left;
    auto right = pf::Button::create();
    right->alpha = 0.1;
    content->addSubview(right);
    rightZone_ = right;
    auto name = passengerRowLabel(13);
    auto caption = passengerRowLabel(13);
    auto nameValue = passengerRowLabel(14);
    auto value = passengerRowLabel(14);
    content->addSubview(name);
    content->addSubview(caption);
    content->addSubview(nameValue);
    content->addSubview(value);
    name_ = name;
    phoneOrId_ = caption;
    nameLabel_ = nameValue;
    phoneOrIdLabel_ = value;
    auto leftIcon = std::make_shared<pf::ImageView>(pf::Image::named("teltphone"));
    auto rightIcon = std::make_shared<pf::ImageView>(pf::Image::named("lianxiren"));
    leftIcon->contentMode = pf::ContentMode::ScaleAspectFill;
    rightIcon->contentMode = pf::ContentMode::ScaleAspectFill;
    // The icons mark the two tap zones; a tap on an icon reaches its zone.
    leftIcon->userInteractionEnabled = false;
    rightIcon->userInteractionEnabled = false;
    content->addSubview(leftIcon);
    content->addSubview(rightIcon);
    leftImage_ = leftIcon;
    rightImage_ = rightIcon;
}

void TRFlightPassengerCell::setUp() {
    if (wired_) return;
    wired_ = true;
    auto self = sharedSelf(this);
    if (auto b = leftZone()) b->addTarget(self, &TRFlightPassengerCell::leftBtnClick, pf::ControlEvents::TouchUpInside);
    if (auto b = rightZone()) b->addTarget(self, &TRFlightPassengerCell::rightBtnClick, pf::ControlEvents::TouchUpInside);
}

void TRFlightPassengerCell::setCellType(unsigned long type) {
    cellType_ = type;
    auto left = leftImage();
    auto right = rightImage();
    if (type == 0) {
        left->setImage(pf::Image::named("flight_dianhua"));
        right->setImage(pf::Image::named("lianxiren"));
        nameCaption()->setText("姓名:");
        phoneOrId()->setText("联系方式:");
    } else {
        left->setImage(pf::Image::named("12"));
        right->setImage(pf::Image::named("me_home_grey_arrow"));
        nameCaption()->setText("姓名:");
        setNeedsLayout();
        layoutIfNeeded();
    }
    setNeedsLayout();
}

void TRFlightPassengerCell::setIsFromHotel(bool fromHotel) {
    if (!fromHotel) return;
    const int step = DisplayHelpers::screenFontStep();
    nameCaption()->setFont(pf::Font::system(12 + step));
    phoneOrId()->setFont(pf::Font::system(12 + step));
    nameLabel()->setFont(pf::Font::system(14 + step));
    phoneOrIdLabel()->setFont(pf::Font::system(14 + step));
    setNeedsLayout();
}

void TRFlightPassengerCell::leftBtnClick() {
    if (cellType_ == 0) return;
    if (auto d = passengerDelegate.lock()) d->flightDetailTravelerCellWithIndex(indexRow, 0);
}

void TRFlightPassengerCell::rightBtnClick() {
    if (cellType_ == 0) return;
    if (auto d = passengerDelegate.lock()) d->flightDetailTravelerCellWithIndex(indexRow, 1);
}

void TRFlightPassengerCell::layoutSubviews() {
    pf::TableViewCell::layoutSubviews();
    const pf::Rect b = contentView()->bounds();
    const double h = b.height();
    const double mid = h / 2;
    leftZone()->setFrame({0, 0, kZoneWidth, h});
    rightZone()->setFrame({b.width() - kZoneWidth, 0, kZoneWidth, h});
    auto left = leftImage();
    auto right = rightImage();
    const pf::Size ls = left->image() ? left->image()->size() : pf::Size{};
    const pf::Size rs = right->image() ? right->image()->size() : pf::Size{};
    left->setFrame({10, mid - ls.height / 2, ls.width, ls.height});
    right->setFrame({b.width() - 10 - rs.width, mid - rs.height / 2, rs.width, rs.height});
    const double x0 = 10 + ls.width;
    auto& metrics = pf::TextMetrics::current();
    auto place = [&](const std::shared_ptr<pf::Label>& label, double x, bool firstLine) {
        const double lh = metrics.lineHeight(label->font());
        const double centre = firstLine ? mid - (lh / 2 + 2) : mid + (lh / 2 + 2);
        label->setFrame({x, centre - lh / 2, std::max(0.0, b.width() - kZoneWidth - x), lh});
    };
    place(nameCaption(), x0 + 10, true);
    place(phoneOrId(), x0 + 10, false);
    place(nameLabel(), x0 + 100, true);
    place(phoneOrIdLabel(), x0 + 100, false);
}
