#pragma once
// HotelRoomInfoTableViewCell: the room facts of the room pop-up, 163 points high: area ("%@㎡"),
// occupancy ("2人"), broadband (returnAdslWith), bed, breakfast (the plan's, by
// HotelPolicyModel::shownBreakfast; "--" as laid out when the plan has none) and extra bed
// ("不可加床" for "0" or nothing, else "可加床"), under their captions, and the "更多设施" button.
//
// The more-facilities button belongs to its card: each tap flips the cell's own open flag (clear
// at first), sets the arrow's highlight to it and posts "ChangeRow" with the cell as sender and
// the row count (3 when open, 2 when closed) as user info, which the cell's own card hears.
#include <memory>
#include <string>
#include <vector>

#include "platform/lists/TableViewCell.h"

namespace pf {
class Button;
class ImageView;
class Label;
}  // namespace pf
class HotelDetailRoomModel;
class HotelPolicyModel;

class HotelRoomInfoTableViewCell : public pf::TableViewCell {
public:
    static constexpr double kHeight = 163;
    static constexpr const char* kChangeRow = "ChangeRow";
    static constexpr const char* kMoreTitle = "更多设施";
    static constexpr const char* kLaidOutBreakfast = "--";

    HotelRoomInfoTableViewCell();
    static std::shared_ptr<HotelRoomInfoTableViewCell> hotelRoomInfoTableViewCell();

    void setRoomModel(const std::shared_ptr<HotelDetailRoomModel>& room);
    void setPolicyModel(const std::shared_ptr<HotelPolicyModel>& policy);
    const std::shared_ptr<HotelDetailRoomModel>& roomModel() const { return roomModel_; }
    // The more-facilities button's action.
    void lookMoreBtn(pf::Button& button);
    bool isOpen() const { return open_; }
    // The broadband text of a code: 1 "有（全免）" … 8 "收费无线宽带"; "无宽带" for 0 and anything else.
    static std::string returnAdslWith(const std::string& adsl);

    void layoutSubviews() override;
    std::string typeName() const override { return "HotelRoomInfoTableViewCell"; }

private:
    std::shared_ptr<HotelDetailRoomModel> roomModel_;
    std::shared_ptr<HotelPolicyModel> policyModel_;
    std::shared_ptr<pf::Label> roomAreaLab_, maxPeoplesLab_, roomInfo2Lab_, bedWidth_, breakfast_, addBed_;
    std::shared_ptr<pf::Button> moreServiceBtn_;
    std::shared_ptr<pf::ImageView> moreHomeTypeArrow_;
    std::vector<std::shared_ptr<pf::Label>> titleNameArray_;
    bool open_ = false;
};
