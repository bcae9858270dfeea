#pragma once
// HotelRoomDetailView: the pop-up card of one room type with one rate plan, shown over a grey
// cover on the key window. Its opener sets the stay, the row, the hotel, the room type and the
// plan, calls makeRoomDetailPage() and gives `label` the title; the card's close control removes
// the card and tells the delegate (notificationRemoveCoverView), which removes its cover.
#include <memory>
#include <string>

#include "platform/ui/View.h"

namespace pf {
class Label;
}
class HotelModel;
class HotelDetailRoomModel;
class HotelPolicyModel;

class HotelRoomDetailViewDelegate {
public:
    virtual ~HotelRoomDetailViewDelegate() = default;
    virtual void notificationRemoveCoverView() {}
};

class HotelRoomDetailView : public pf::View {
public:
    static constexpr const char* kCloseLabel = "关闭";

    static std::shared_ptr<HotelRoomDetailView> create(const pf::Rect& frame);
    explicit HotelRoomDetailView(const pf::Rect& frame);

    void setDelegate(std::weak_ptr<HotelRoomDetailViewDelegate> delegate) { delegate_ = std::move(delegate); }
    void setIdate(const std::string& date) { idate_ = date; }
    const std::string& idate() const { return idate_; }
    void setOdate(const std::string& date) { odate_ = date; }
    const std::string& odate() const { return odate_; }
    void setRow(long row) { row_ = row; }
    long row() const { return row_; }
    void setHaveFooterView(bool value) { haveFooterView_ = value; }
    bool haveFooterView() const { return haveFooterView_; }
    void setHotelModel(std::shared_ptr<HotelModel> hotel) { hotelModel_ = std::move(hotel); }
    const std::shared_ptr<HotelModel>& hotelModel() const { return hotelModel_; }
    void setRoomModel(std::shared_ptr<HotelDetailRoomModel> room) { roomModel_ = std::move(room); }
    const std::shared_ptr<HotelDetailRoomModel>& roomModel() const { return roomModel_; }
    void setPolicyModel(std::shared_ptr<HotelPolicyModel> policy) { policyModel_ = std::move(policy); }
    const std::shared_ptr<HotelPolicyModel>& policyModel() const { return policyModel_; }

    // Builds the card's content.
    void makeRoomDetailPage();
    // The close control: takes the card away and tells the delegate.
    void close();

    // The card's title.
    std::shared_ptr<pf::Label> label;

    void layoutSubviews() override;
    std::string typeName() const override { return "HotelRoomDetailView"; }

private:
    std::weak_ptr<HotelRoomDetailViewDelegate> delegate_;
    std::string idate_, odate_;
    long row_ = 0;
    bool haveFooterView_ = false;
    std::shared_ptr<HotelModel> hotelModel_;
    std::shared_ptr<HotelDetailRoomModel> roomModel_;
    std::shared_ptr<HotelPolicyModel> policyModel_;
    std::shared_ptr<pf::View> closeButton_;
};
