#include "hotel/HotelOrderRequest.h"

#include <cstdio>

#include "core/Amounts.h"
#include "core/GlobalUtils+Lookups.h"
#include "core/booking/ContactModel.h"
#include "core/booking/RedPacketOrderModel.h"
#include "core/booking/TravellerModel.h"
#include "hotel/HotelBookingPrice.h"
#include "hotel/HotelDetailRoomModel.h"
#include "hotel/HotelHelpers.h"
#include "hotel/HotelModel.h"
#include "hotel/detail/HotelPolicyModel.h"
#include "platform/foundation/Calendar.h"

namespace {

std::string dayAfter(const std::string& first, long days) {
    auto date = GlobalUtils::dateWithFormatString(first);
    if (!date) return "";
    return GlobalUtils::stringWithDate(pf::Calendar::current().addDays(*date, int(days)));
}

std::string indexed(const char* pattern, size_t index) {
    char key[64];
    std::snprintf(key, sizeof key, pattern, int(index));
    return key;
}

}  // namespace

bool HotelOrderRequest::hasHotelCode(const HotelModel* hotel) { return hotel && !hotel->hotelCode.empty(); }

HotelOrderRequest::Fields HotelOrderRequest::fields(const HotelBookingPrice& price) const {
    Fields p;
    auto add = [&p](const std::string& key, const std::string& value) { p.emplace_back(key, value); };
    const HotelModel noHotel{};
    const HotelModel& h = hotel ? *hotel : noHotel;
    const std::string roomName = room ? room->roomName : "";
    const std::string policyId = plan ? plan->policyId : "";
    // The plan's price as it came; one that is no finite number goes as absent.
    const std::string avgAmount = plan ? Amounts::finiteText(plan->avgAmount) : "";
    const std::string contactName = contact ? contact->msurname : "";
    const std::string contactMobile = contact ? contact->mmobile : "";
    const std::string contactEmail = contact ? contact->memail : "";
    const long nights = HotelHelpers::nightsBetween(checkIn, checkOut);

    auto guestKeys = [&] {
        for (size_t i = 0; i < guests.size(); ++i) {
            const auto& guest = *guests[i];
            const std::string g = indexed("booking.guestes[%d].", i);
            add(g + "firstName", guest.fristName);
            add(g + "lastName", guest.lastName);
            add(g + "chinesName", guest.userName);
            add(g + "gender", guest.sex == "0" ? "男" : "女");
            add(g + "title", "");
            add(g + "mobile", guest.phone);
            add(g + "email", "");
            add(g + "certificateNo", guest.certNo);
        }
    };

    add("numberOfDays", std::to_string(nights));
    if (hasHotelCode(hotel.get())) {
        add("sourceType", "TH");
        add("booking.chainCode", h.chainCode);
        add("booking.hotelCode", h.hotelCode);
        add("booking.hotelName", h.name);
        add("booking.crsResNo", "");
        add("booking.extraResNo", "");
        add("booking.roomCode", room ? room->roomTypeCode : "");
        add("booking.roomName", roomName);
        add("pricePolicyId", policyId);
        add("booking.rateCode", policyId);
        add("booking.adults", "1");
        add("booking.childs", "0");
        add("booking.numofRooms", std::to_string(rooms));
        add("booking.startDate", checkIn);
        add("booking.endDate", checkOut);
        for (const char* key : {"booking.guaranteeType", "booking.cardType", "booking.cardNumber", "booking.cardName",
                                "booking.expirationDate", "booking.comments"}) {
            add(key, "");
        }
        add("booking.earliestTime", arriveTime);
        add("booking.lastTime", arriveTime);
        add("booking.payAmount", avgAmount);
        add("booking.bookerEntity.cardNo", "");
        add("booking.bookerEntity.firstName", contactName);
        add("booking.bookerEntity.lastName", "");
        add("booking.bookerEntity.title", "");
        add("booking.bookerEntity.mobile", contactMobile);
        add("booking.bookerEntity.email", contactEmail);
        for (long d = 0; d < nights; ++d) {
            add(indexed("booking.dailyDetails[%d].DailyDate", size_t(d)), dayAfter(checkIn, d));
            add(indexed("booking.dailyDetails[%d].dailyPrice", size_t(d)), avgAmount);
        }
        guestKeys();
    } else {
        const std::shared_ptr<TravellerModel> first = guests.empty() ? nullptr : guests.front();
        add("sourceType", "CT");
        add("rfo.hotelInfo.hotelId", h.hotelId);
        add("rfo.hotelInfo.hotelName", h.name);
        add("rfo.hotelInfo.roomTypeId", room ? room->roomTypeId : "");
        add("booking.roomName", roomName);
        add("rfo.hotelInfo.policyId", policyId);
        add("booking.payAmount", avgAmount);
        add("rfo.hotelInfo.totalAmountPrice", avgAmount);
        add("rfo.hotelInfo.protocolAmount", avgAmount);
        add("rfo.bookInfo.comeDate", checkIn);
        add("rfo.bookInfo.leaveDate", checkOut);
        add("rfo.bookInfo.rooms", std::to_string(rooms));
        add("rfo.bookInfo.arriveTime", arriveTime);
        add("rfo.guestInfo.contactName", contactName);
        add("rfo.guestInfo.contactMobile", contactMobile);
        add("rfo.guestInfo.guestName", first ? first->userName : "");
        add("rfo.guestInfo.guestMobile", first && !first->phone.empty() ? first->phone : contactMobile);
        add("rfo.guestInfo.contactEmail", contactEmail);
        add("rfo.platInfo.orderIP", clientAddress);
        guestKeys();
        std::string others;
        for (size_t i = 1; i < guests.size(); ++i) {
            const std::string& name = guests[i]->userName;
            if (name.empty()) continue;
            if (!others.empty()) others += ",";
            others += name;
        }
        add("rfo.guestInfo.otherGuests", others);
    }

    auto coupon = price.lastUsedCoupon();
    const std::string couponCode = coupon ? coupon->poolCode : "";
    const std::string couponAmount = coupon ? Amounts::finiteText(coupon->quotAmount) : "0";
    char payAmount[48];
    std::snprintf(payAmount, sizeof payAmount, "%.1f", double(price.cashAmount()));
    // The common end replaces the plan's amount given above, in its place.
    for (auto& [key, value] : p) {
        if (key == "booking.payAmount") value = payAmount;
    }
    add("booking.totalAmount", std::to_string(price.totalPrice()));
    add("booking.points", price.usedVIPScore());
    add("booking.pointsDeduction", std::to_string(price.remainingPrice()));
    add("booking.couponCode", couponCode);
    add("booking.couponAmount", couponAmount);
    add("booking.cashPrice", "");
    add("booking.prepayYN", prepaid ? "Y" : "N");
    add("booking.accountID", memberId);
    add("welfareRoomYN", plan && plan->welfareRoomYN == "Y" ? "Y" : "N");
    return p;
}
