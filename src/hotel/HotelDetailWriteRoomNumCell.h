#pragma once
// HotelDetailWriteRoomNumCell: the booking form's room count ("房间数", minus, count, plus, "间").
// The count starts at 1 and lives here; each change is reported through dealRoomNum.
//
// Minus does nothing at 1. Plus, in order: a welfare plan of 2 nights → "您最多可预订1间2晚员工福利房";
// a welfare plan at or above the allowance → "您最多可预订%li间1晚员工福利房" (both untitled, "我知道了",
// nothing reported); at 5 nothing happens (the hard maximum); below minRoomCount (the rooms still
// bookable) the count rises, otherwise "温馨提示" / "已超过房间的可预定数量" shows; then the count is
// reported, also after that alert.
#include <functional>
#include <memory>
#include <string>

#include "platform/lists/TableViewCell.h"

namespace pf {
class Button;
class ImageView;
class Label;
class TableView;
class View;
}  // namespace pf

class HotelDetailWriteRoomNumCell : public pf::TableViewCell {
public:
    static constexpr const char* kIdentifier = "HotelDetailWriteRoomNumCell";
    static constexpr const char* kTwoNightsWelfare = "您最多可预订1间2晚员工福利房";
    static constexpr const char* kWelfareRooms = "您最多可预订%ld间1晚员工福利房";
    static constexpr const char* kTooManyRooms = "已超过房间的可预定数量";
    static constexpr long kMaxRooms = 5;

    HotelDetailWriteRoomNumCell();
    static std::shared_ptr<HotelDetailWriteRoomNumCell> hotelDetailWriteRoomNumCellWithTableView(pf::TableView& tableView);

    long nights = 0;
    bool employeeWelfareRoom = false;
    long welfareRoomCount = 0;
    long minRoomCount = 0;  // the stepper's upper bound
    std::function<void(long count)> dealRoomNum;
    void setNights(long value) { nights = value; }
    void setEmployeeWelfareRoom(bool value) { employeeWelfareRoom = value; }
    void setWelfareRoomCount(long value) { welfareRoomCount = value; }
    void setMinRoomCount(long value) { minRoomCount = value; }
    void setDealRoomNum(std::function<void(long)> block) { dealRoomNum = std::move(block); }

    void minusClick();
    void addClick();


    void layoutSubviews() override;
    std::string typeName() const override { return "HotelDetailWriteRoomNumCell"; }

private:
    void report();

    long count_ = 1;
    pf::Size wordSize_;
    std::shared_ptr<pf::Label> room_state_, roomNumLabel_, roomsLabel_;
    std::shared_ptr<pf::Button> minusBtn_, addBtn_;
    std::shared_ptr<pf::ImageView> roomNumBg_;
    std::shared_ptr<pf::View> lineView_;
};
