#pragma once
// HotelOrderRequest: the fields of "hotelOfHte/saveOrder" for a booking, in the order they are
// filled. Two shapes: "TH" for a hotel with a hotel code (keys "booking."), "CT" for a hotel
// known by its id only (keys mostly "rfo."); both end with the same amounts and flags:
//
//   booking.payAmount        "%.1f" of room total − points' yuan − the last coupon's whole yuan
//                            (in the place each shape gives it)
//   booking.totalAmount      the room total; booking.points the points used;
//   booking.pointsDeduction  the points' yuan; booking.couponCode / couponAmount the last coupon
//                            taken ("" and "0" without); booking.cashPrice ""; booking.prepayYN
//                            "Y" for a prepaid booking; booking.accountID the member;
//   welfareRoomYN            "Y" for an employee-welfare plan.
//
// Every guest adds "booking.guestes[i]." firstName, lastName, chinesName, gender ("男" for sex
// "0", else "女"), title, mobile, email, certificateNo. A "TH" order names each night
// ("booking.dailyDetails[d].DailyDate" and its price); a "CT" order names the first guest, the
// others ("rfo.guestInfo.otherGuests") and the device address. The amounts are taken from the
// booking's price when the member books (takeAmounts); the request (PCMNWE::saveHotelOrder) sends
// the fields as they are then, also after the guarantee card has been filled in.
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

    // The amounts the order sends, as the booking's price stands when the member books.
    struct Amounts {
        std::string payAmount;        // "%.1f" of the cash part
        std::string totalAmount;      // the room total
        std::string points;           // the points used
        std::string pointsDeduction;  // their yuan
        std::string couponCode;       // the last coupon taken ("" without)
        std::string couponAmount = "0";
    };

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
    Amounts amounts;

    // Takes the amounts of `price` as it stands.
    void takeAmounts(const HotelBookingPrice& price);
    // The fields, in order.
    Fields fields() const;
    // Whether an amount the order sends (the plan's price among them) is below zero.
    bool anyAmountBelowZero() const;
    // Whether the hotel carries a hotel code (the "TH" shape).
    static bool hasHotelCode(const HotelModel* hotel);

private:
    std::string planAmount() const;
    void addHotelCodeShape(Fields& fields) const;
    void addHotelIdShape(Fields& fields) const;
    void addGuests(Fields& fields) const;
    void addAmounts(Fields& fields) const;
};
