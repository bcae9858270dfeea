#pragma once
// HotelDetailWriteViewController: the hotel booking form, titled "订单填写". The hotel detail
// opens it with the stay (check-in and check-out, "yyyy-MM-dd"), the room type as shown (in a
// filtered list the copy holding only the plans that pass), the chosen rate plan and the hotel.
// The form itself comes with the booking work; this is what the detail hands it.
#include <memory>
#include <string>

#include "base/BaseViewController.h"

class HotelDetailRoomModel;
class HotelModel;
class HotelPolicyModel;

class HotelDetailWriteViewController : public BaseViewController {
public:
    static constexpr const char* kTitle = "订单填写";

    void viewDidLoad() override;

    void setIdate(const std::string& date) { idate_ = date; }
    const std::string& idate() const { return idate_; }
    void setOdate(const std::string& date) { odate_ = date; }
    const std::string& odate() const { return odate_; }
    void setRoomModel(std::shared_ptr<HotelDetailRoomModel> room) { roomModel_ = std::move(room); }
    const std::shared_ptr<HotelDetailRoomModel>& roomModel() const { return roomModel_; }
    void setHotelPolicyModel(std::shared_ptr<HotelPolicyModel> policy) { hotelPolicyModel_ = std::move(policy); }
    const std::shared_ptr<HotelPolicyModel>& hotelPolicyModel() const { return hotelPolicyModel_; }
    void setHotelModel(std::shared_ptr<HotelModel> hotel) { hotelModel_ = std::move(hotel); }
    const std::shared_ptr<HotelModel>& hotelModel() const { return hotelModel_; }

    std::string typeName() const override { return "HotelDetailWriteViewController"; }

private:
    std::string idate_, odate_;
    std::shared_ptr<HotelDetailRoomModel> roomModel_;
    std::shared_ptr<HotelPolicyModel> hotelPolicyModel_;
    std::shared_ptr<HotelModel> hotelModel_;
};
