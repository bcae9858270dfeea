#include "hotel/payment/HotelRoomInfoCell.h"

#include "core/DisplayHelpers.h"
#include "platform/foundation/DateFormatter.h"
#include "platform/lists/TableView.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextMetrics.h"

namespace {

// "MM月dd日" of a "yyyy-MM-dd" date ("" when it does not read).
std::string roomRowDay(const std::string& date) {
    auto parsed = pf::DateFormatter::parse(date, "yyyy-MM-dd");
    return parsed ? pf::DateFormatter::format(*parsed, "MM月dd日") : std::string();
}

}  // namespace

std::shared_ptr<HotelRoomInfoCell> HotelRoomInfoCell::hotelRoomInfoCellWithTableView(pf::TableView& tableView) {
    auto cell = std::dynamic_pointer_cast<HotelRoomInfoCell>(tableView.dequeueReusableCell(kIdentifier));
    return cell ? cell : std::make_shared<HotelRoomInfoCell>();
}

HotelRoomInfoCell::HotelRoomInfoCell() : pf::TableViewCell(pf::TableViewCellStyle::Default, kIdentifier) {
    const int step = DisplayHelpers::fontStepForScreen();
    auto make = [this](double size, const pf::Color& color) {
        auto label = std::make_shared<pf::Label>();
        label->setFont(pf::Font::system(size));
        label->setTextColor(color);
        contentView()->addSubview(label);
        return label;
    };
    hotelNameLabel_ = make(15 + step, pf::Color::black());
    roomNameLabel_ = make(14 + step, pf::Color::rgb255(102, 102, 102));
    detailLabel_ = make(14 + step, pf::Color::rgb255(102, 102, 102));
}

double HotelRoomInfoCell::returnHeightWithString(const std::string& text, double size) {
    return pf::TextMetrics::current().measure(text, pf::Font::system(size + DisplayHelpers::fontStepForScreen())).height;
}

void HotelRoomInfoCell::setCellData() {
    inDate = roomRowDay(inDate);
    outDate = roomRowDay(outDate);
    if (auto l = hotelNameLabel()) l->setText(hotelName);
    if (auto l = roomNameLabel()) l->setText("  " + roomName);
    if (auto l = detailLabel()) l->setText("  " + inDate + "入住, " + outDate + "离店, 预订" + roomNum + "间房");
    setNeedsLayout();
}

void HotelRoomInfoCell::layoutSubviews() {
    pf::TableViewCell::layoutSubviews();
    const double w = bounds().width() - 16;
    auto hotel = hotelNameLabel(), room = roomNameLabel(), detail = detailLabel();
    if (!hotel || !room || !detail) return;
    hotel->setFrame(pf::Rect(8, 8, w, returnHeightWithString(hotel->text(), 15)));
    room->setFrame(pf::Rect(8, hotel->frame().maxY() + 4, w, returnHeightWithString(room->text(), 14)));
    detail->setFrame(pf::Rect(8, room->frame().maxY() + 2, w, returnHeightWithString(detail->text(), 14)));
}
