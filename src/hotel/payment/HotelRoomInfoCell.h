#pragma once
// HotelRoomInfoCell: the room row of the hotel payment screen: the hotel's name (15 + step,
// black), "  %@" of the room name and "  %@入住, %@离店, 预订%@间房" (14 + step, grey 102) with
// the dates as "MM月dd日" and the number of rooms. setCellData() rewrites `inDate` and
// `outDate` into that form, so the owner sets fresh "yyyy-MM-dd" dates before each call.
#include <memory>
#include <string>

#include "platform/lists/TableViewCell.h"

namespace pf {
class Label;
class TableView;
}  // namespace pf

class HotelRoomInfoCell : public pf::TableViewCell {
public:
    static constexpr const char* kIdentifier = "HotelRoomInfoCell";

    static std::shared_ptr<HotelRoomInfoCell> hotelRoomInfoCellWithTableView(pf::TableView& tableView);
    HotelRoomInfoCell();

    std::string hotelName, roomName, inDate, outDate, roomNum, price;
    void setCellData();
    // The one-line height of `text` in the system font of `size` + the screen font step.
    static double returnHeightWithString(const std::string& text, double size);

    std::shared_ptr<pf::Label> hotelNameLabel() const { return hotelNameLabel_.lock(); }
    std::shared_ptr<pf::Label> roomNameLabel() const { return roomNameLabel_.lock(); }
    std::shared_ptr<pf::Label> detailLabel() const { return detailLabel_.lock(); }

    void layoutSubviews() override;
    std::string typeName() const override { return "HotelRoomInfoCell"; }

private:
    std::weak_ptr<pf::Label> hotelNameLabel_, roomNameLabel_, detailLabel_;
};
