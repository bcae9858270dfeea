#pragma once
// HotelRoomListSectionView: the header of a room type in the hotel detail, 80 points high: the
// room photo, the name, area and bed ("30㎡大床"), the lowest plan price ("¥ %li 起") and the fold
// arrow ("shanglaCircle" while unfolded, with the bottom line hidden; "xialaCircle" folded). A
// transparent button over the whole header (labelled with the room's name) asks the screen to
// fold or unfold the section.
#include <memory>
#include <string>
#include <vector>

#include "platform/lists/TableViewHeaderFooterView.h"
#include "platform/ui/AttributedString.h"

namespace pf {
class Button;
class ImageView;
class Label;
}  // namespace pf
class HotelDetailRoomModel;
class HotelPolicyModel;

class HotelRoomListSectionViewDelegate {
public:
    virtual ~HotelRoomListSectionViewDelegate() = default;
    virtual void reloadSectionsData(long section) = 0;
};

class HotelRoomListSectionView : public pf::TableViewHeaderFooterView {
public:
    static constexpr const char* kReuseIdentifier = "sectionHeader";
    static constexpr double kHeight = 80;
    static constexpr const char* kPlaceholderImage = "defaultHotelRoomImg";
    static constexpr const char* kOpenArrow = "shanglaCircle";
    static constexpr const char* kClosedArrow = "xialaCircle";
    static constexpr const char* kLineId = "roomTypeBottomLine";

    explicit HotelRoomListSectionView(std::string reuseIdentifier = kReuseIdentifier);
    static std::shared_ptr<HotelRoomListSectionView> hotelRoomListSectionView(std::string reuseIdentifier = kReuseIdentifier);

    std::weak_ptr<HotelRoomListSectionViewDelegate> delegate;
    long section = 0;

    void setRoomModel(const std::shared_ptr<HotelDetailRoomModel>& room);
    const std::shared_ptr<HotelDetailRoomModel>& roomModel() const { return roomModel_; }
    // "¥ %li 起" with the smallest integer price of the plans (0 without plans); the blank, the
    // number and the blank before "起" red (255,55,96) and bold 18 + k.
    pf::AttributedString retunLowPrice(const std::vector<std::shared_ptr<HotelPolicyModel>>& plans) const;
    // The area and bed text: "%@㎡%@" of the area (every "平方米" removed) and the bed, or the bed
    // alone when there is no area.
    static std::string areaAndBed(const std::string& area, const std::string& bed);
    void btnClick();

    void layoutSubviews() override;
    std::string typeName() const override { return "HotelRoomListSectionView"; }

private:
    std::shared_ptr<HotelDetailRoomModel> roomModel_;
    std::shared_ptr<pf::ImageView> roomImg_;
    std::shared_ptr<pf::Label> roomName_, roomAreaBed_, lowPrice_;
    std::shared_ptr<pf::ImageView> arrowImg_;
    std::shared_ptr<pf::Button> clickButton_;
    std::shared_ptr<pf::View> lineView_;
    std::shared_ptr<pf::View> redPacketView_;
    double lineViewLeading_ = 14;
};
