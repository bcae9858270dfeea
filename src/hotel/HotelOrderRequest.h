#pragma once
// HotelOrderRequest: the fields of "hotelOfHte/saveOrder" for a booking, in the order they are
// filled. Two shapes: "TH" for a hotel with a hotel code (keys "booking."), "CT" for a hotel
// known by its id only (keys mostly "rfo."); both end with the same amounts and flags:
//
//   booking.payAmount        "%.1f" of room total − points' yuan − the last coupon's whole yuan
//                            (in the place the shape gave it, first filled with the plan's amount)
//   booking.totalAmount      the room total; booking.points the points used;
//   booking.pointsDeduction  the points' yuan; booking.couponCode / couponAmount the last coupon
//                            taken ("" and "0" without); booking.cashPrice ""; booking.prepayYN
//                            "Y" for a prepaid booking; booking.accountID the member;
//   welfareRoomYN            "Y" for an employee-welfare plan.
//
// Every guest adds "booking.guestes[i]." firstName, lastName, chinesName, gender ("男" for sex
// "0", else "女"), title, mobile, email, certificateNo. A "TH" order names each night
// ("booking.dailyDetails[d].DailyDate" and its price); a "CT" order names the first guest, the
// others ("rfo.guestInfo.otherGuests") and the device address.
#include <memory>
#include <string>
#include <utility>
#include <vector>

class ContactModel;
class HotelBookingPrice;
class HotelDetailRoomModel;
class HotelModel;
class HotelPolicyModel;
class TravellerModel;

struct HotelOrderRequest {
    using Fields = std::vector<std::pair<std::string, std::string>>;

    std::shared_ptr<HotelModel> hotel;
    std::shared_ptr<HotelDetailRoomModel> room;
    std::shared_ptr<HotelPolicyModel> plan;
    std::vector<std::shared_ptr<TravellerModel>> guests;
    std::shared_ptr<ContactModel> contact;
    std::string checkIn, checkOut;  // "yyyy-MM-dd"
    long rooms = 1;
    std::string arriveTime;
    bool prepaid = false;
    std::string memberId;
    std::string clientAddress;  // the device address a "CT" order sends

    // The fields, the amounts taken from `price`.
    Fields fields(const HotelBookingPrice& price) const;
    // Whether the hotel carries a hotel code (the "TH" shape).
    static bool hasHotelCode(const HotelModel* hotel);
};
