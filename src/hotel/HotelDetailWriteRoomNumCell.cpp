#include "hotel/HotelDetailWriteRoomNumCell.h"

#include <cstdio>

#include "core/DisplayHelpers.h"
#include "platform/controllers/AlertView.h"
#include "platform/lists/TableView.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextMetrics.h"

namespace {

void showRoomCountAlert(const std::string& title, const std::string& message) {
    pf::AlertView::create(title, message, {}, "我知道了")->show();
}

}  // namespace

HotelDetailWriteRoomNumCell::HotelDetailWriteRoomNumCell()
    : pf::TableViewCell(pf::TableViewCellStyle::Default, kIdentifier) {
    const int k = DisplayHelpers::fontStepForScreen();
    selectionStyle = pf::TableViewCellSelectionStyle::None;
    const pf::Color grey = pf::Color::rgb255(77, 77, 77);
    room_state_ = std::make_shared<pf::Label>();
    room_state_->setText("房间数");
    room_state_->setFont(pf::Font::system(14 + k));
    room_state_->setTextColor(grey);
    roomNumBg_ = std::make_shared<pf::ImageView>(pf::Image::named("圆角矩形-6"));
    roomNumLabel_ = std::make_shared<pf::Label>();
    roomNumLabel_->setFont(pf::Font::system(14 + k));
    roomNumLabel_->setTextColor(pf::Color::black());
    roomNumLabel_->setTextAlignment(pf::TextAlignment::Center);
    roomNumLabel_->setText("1");
    roomNumLabel_->accessibilityIdentifier = "roomNumLabel";
    roomsLabel_ = std::make_shared<pf::Label>();
    roomsLabel_->setText("间");
    roomsLabel_->setFont(pf::Font::system(14 + k));
    roomsLabel_->setTextColor(grey);
    wordSize_ = pf::TextMetrics::current().measure("间", pf::Font::system(14 + k), pf::TextMetrics::kUnlimited, 1);
    minusBtn_ = std::make_shared<pf::Button>();
    minusBtn_->setImage(pf::Image::named("jian"), pf::ControlState::Normal);
    minusBtn_->accessibilityLabel = "减少房间";
    addBtn_ = std::make_shared<pf::Button>();
    addBtn_->setImage(pf::Image::named("jia"), pf::ControlState::Normal);
    addBtn_->accessibilityLabel = "增加房间";
    lineView_ = std::make_shared<pf::View>();
    lineView_->backgroundColor = pf::Color::rgb255(219, 219, 219);
    for (const std::shared_ptr<pf::View>& v : std::initializer_list<std::shared_ptr<pf::View>>{
             room_state_, minusBtn_, roomNumBg_, roomNumLabel_, addBtn_, roomsLabel_, lineView_}) {
        contentView()->addSubview(v);
    }
}

std::shared_ptr<HotelDetailWriteRoomNumCell> HotelDetailWriteRoomNumCell::hotelDetailWriteRoomNumCellWithTableView(
    pf::TableView& tableView) {
    if (auto reused = std::dynamic_pointer_cast<HotelDetailWriteRoomNumCell>(tableView.dequeueReusableCell(kIdentifier))) {
        return reused;
    }
    auto cell = std::make_shared<HotelDetailWriteRoomNumCell>();
    std::weak_ptr<HotelDetailWriteRoomNumCell> weak = cell;
    cell->minusBtn_->addTarget(weak, &HotelDetailWriteRoomNumCell::minusClick, pf::ControlEvents::TouchUpInside);
    cell->addBtn_->addTarget(weak, &HotelDetailWriteRoomNumCell::addClick, pf::ControlEvents::TouchUpInside);
    return cell;
}

void HotelDetailWriteRoomNumCell::minusClick() {
    if (count_ <= 1) return;
    --count_;
    report();
}

void HotelDetailWriteRoomNumCell::addClick() {
    if (employeeWelfareRoom && nights == 2) {
        showRoomCountAlert("", kTwoNightsWelfare);
        return;
    }
    if (employeeWelfareRoom && count_ >= welfareRoomCount) {
        char message[96];
        std::snprintf(message, sizeof message, kWelfareRooms, welfareRoomCount);
        showRoomCountAlert("", message);
        return;
    }
    if (count_ >= kMaxRooms) return;
    if (count_ < minRoomCount) {
        ++count_;
    } else {
        showRoomCountAlert("温馨提示", kTooManyRooms);
    }
    report();
}

void HotelDetailWriteRoomNumCell::report() {
    roomNumLabel_->setText(std::to_string(count_));
    if (dealRoomNum) {
        auto block = dealRoomNum;
        block(count_);
    }
}

void HotelDetailWriteRoomNumCell::layoutSubviews() {
    pf::TableViewCell::layoutSubviews();
    const double w = contentView()->bounds().width();
    const double h = contentView()->bounds().height();
    room_state_->setFrame(pf::Rect(10, (h - wordSize_.height) / 2, wordSize_.width * 4, wordSize_.height));
    roomsLabel_->setFrame(pf::Rect(w - 10 - wordSize_.width, room_state_->frame().y(), wordSize_.width, wordSize_.height));
    const double centreY = room_state_->frame().midY();
    addBtn_->setFrame(pf::Rect(roomsLabel_->frame().x() - 5 - 40, centreY - 20, 40, 40));
    const pf::Size bg = roomNumBg_->image() ? roomNumBg_->image()->size() : pf::Size{40, 25};
    roomNumBg_->setFrame(pf::Rect(addBtn_->frame().x() - 5 - bg.width, centreY - bg.height / 2, bg.width, bg.height));
    roomNumLabel_->setFrame(roomNumBg_->frame());
    minusBtn_->setFrame(pf::Rect(roomNumBg_->frame().x() - 5 - 40, centreY - 20, 40, 40));
    lineView_->setFrame(pf::Rect(10, h - 1, w - 10, 1));
}
