#pragma once
// HotelRoomTypeCell: a rate plan under its room type in the hotel detail (W ÷ 320 × 60 high, grey
// (243,243,243)): the badge ("welfareRoom_hotel" for a welfare plan, else
// "preferentialRoomYN_hotel" for a preferential one), the breakfast, the plan's name (hidden,
// taking no height, when it has none), the price "¥ %li" and the book button.
//
// The book button is enabled only for `bookingFlag` "0". Its picture follows `guaranteeType`:
// "0" "preOrder", "1" "danbao", "2"/"3" "yufu" (a bookable prepay plan also shows the points
// badge under the button, each taking half of the right-hand column). Every fill starts from the
// row as laid out (breakfast "早餐", picture "preOrder", no badges, full-height button), so a plan
// without breakfast text or with another `guaranteeType` never shows what the row showed before.
//
// The book button refuses a welfare plan whose room type's allowance is used up (below 1) with
// "本年度您可预订的员工福利房数量已用完，无法再次预订"; otherwise it reports the room type and
// the plan to the delegate, which checks the nights and the login.
#include <memory>
#include <string>

#include "platform/lists/TableViewCell.h"
#include "platform/ui/AttributedString.h"

namespace pf {
class Button;
class ImageView;
class Label;
}  // namespace pf
class HotelDetailRoomModel;
class HotelPolicyModel;

class HotelRoomTypeCellDelegate {
public:
    virtual ~HotelRoomTypeCellDelegate() = default;
    virtual void hotelRoomTypeCellOrederWithRoom(const std::shared_ptr<HotelDetailRoomModel>& room,
                                                 const std::shared_ptr<HotelPolicyModel>& policy) = 0;
};

class HotelRoomTypeCell : public pf::TableViewCell {
public:
    static constexpr const char* kReuseIdentifier = "HotelRoomTypeCell";
    static constexpr const char* kUsedUp = "本年度您可预订的员工福利房数量已用完，无法再次预订";
    static constexpr const char* kLaidOutBreakfast = "早餐";
    static constexpr const char* kLaidOutButtonImage = "preOrder";
    static constexpr const char* kPointsBadge = "积分抵扣";
    static constexpr const char* kPlanNameId = "hotelPlanName";  // the plan's name label
    static constexpr double kButtonWidth = 56;
    static constexpr double kButtonHeight = 30;
    static constexpr double kNameHeight = 32;
    static constexpr double kSeparatorLeading = 14;

    explicit HotelRoomTypeCell(std::string reuseIdentifier = kReuseIdentifier);
    static std::shared_ptr<HotelRoomTypeCell> hotelRoomTypeCell(std::string reuseIdentifier = kReuseIdentifier);
    // The row's height on the current screen.
    static double rowHeight();

    std::weak_ptr<HotelRoomTypeCellDelegate> delegate;
    // Stored only; the book button reads it.
    void setRoomModel(const std::shared_ptr<HotelDetailRoomModel>& room) { roomModel_ = room; }
    const std::shared_ptr<HotelDetailRoomModel>& roomModel() const { return roomModel_; }
    // Stores the plan and fills the row.
    void setHotelPolicyModel(const std::shared_ptr<HotelPolicyModel>& policy);
    // "¥ %@" of the price text, everything after the currency sign bold 18 + k.
    pf::AttributedString retunLowPrice(const std::string& price) const;
    void orderBtn();

    // The leading of the row's bottom line (the screen sets it; the screen width hides it).
    void setSeparatedLineLeading(double leading);

    void prepareForReuse() override;
    void layoutSubviews() override;
    std::string typeName() const override { return "HotelRoomTypeCell"; }

private:
    // The row as laid out, before any plan.
    void resetToLayout();
    void setButtonImage(const char* name);

    std::shared_ptr<HotelDetailRoomModel> roomModel_;
    std::shared_ptr<HotelPolicyModel> hotelPolicyModel_;
    std::shared_ptr<pf::ImageView> welfareRoomImg_;
    std::shared_ptr<pf::Label> breakfast_, limitTimeLabel_, price_, jifendikou_;
    std::shared_ptr<pf::Button> orderButton_;
    std::shared_ptr<pf::View> redPacketView_, separator_;
    double limitTimeHeight_ = kNameHeight;
    double bottomViewHeight_ = 0;
    double separatedLineLeading_ = kSeparatorLeading;
};
