#pragma once
// PCMHotailDInfoTableViewCell: the room row of the hotel order detail: the room name (its button
// "房型详情" opens the room pop-up: showRoomDetial), the stay dates with "每日明细"
// (daydetailFareDelegateClick), nights and rooms, bed and breakfast, broadband, the guests (two
// lines at most) and the booking contact.
#include <memory>
#include <string>

#include "platform/lists/TableViewCell.h"

namespace pf {
class Button;
class Label;
}  // namespace pf

class PCMHotailDInfoCellDelegate {
public:
    virtual ~PCMHotailDInfoCellDelegate() = default;
    virtual void daydetailFareDelegateClick() {}
    virtual void showRoomDetial() {}
};

class PCMHotailDInfoTableViewCell : public pf::TableViewCell {
public:
    static constexpr const char* kDayDetailTitle = "每日明细";
    static constexpr const char* kRoomDetailTitle = "房型详情";

    static std::shared_ptr<PCMHotailDInfoTableViewCell> createHotailDInfoTableViewCell();
    PCMHotailDInfoTableViewCell();

    void setDelegate(std::weak_ptr<PCMHotailDInfoCellDelegate> d) { delegate_ = std::move(d); }
    // The spacing beside the bed text: 0 without a bed text, else 7.
    void setBed(const std::string& bed);
    void datedetailClick();
    void roomDetialBtn();

    std::shared_ptr<pf::Label> roomTitleLable, hotailDateLable, kuandaiType, hotailPerson, contactPerson, bedTypeLabel,
        haveBreakFast, kuandaiLabel, hotelPersonLabel, contactPersonLabel, room_number;
    std::shared_ptr<pf::View> line_view;
    std::shared_ptr<pf::Button> detailBtn, roomBtn;
    double breakfast_width = 7;
    double kuandai_width = 0;

    void layoutSubviews() override;
    std::string typeName() const override { return "PCMHotailDInfoTableViewCell"; }

private:
    void wire();
    std::weak_ptr<PCMHotailDInfoCellDelegate> delegate_;
};
