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
#include "core/HotelModel.h"
#include "hotel/detail/HotelPolicyModel.h"
#include "platform/foundation/Calendar.h"
#include "platform/foundation/Value.h"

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

void HotelOrderRequest::takeAmounts(const HotelBookingPrice& price) {
    char cash[48];
    std::snprintf(cash, sizeof cash, "%.1f", double(price.cashAmount()));
    auto coupon = price.lastUsedCoupon();
    amounts.payAmount = cash;
    amounts.totalAmount = std::to_string(price.totalPrice());
    amounts.points = price.usedVIPScore();
    amounts.pointsDeduction = std::to_string(price.remainingPrice());
    amounts.couponCode = coupon ? coupon->poolCode : "";
    amounts.couponAmount = coupon ? ::Amounts::finiteText(coupon->quotAmount) : "0";
}

HotelOrderRequest::Fields HotelOrderRequest::fields() const {
    Fields p;
    p.emplace_back("numberOfDays", std::to_string(HotelHelpers::nightsBetween(checkIn, checkOut)));
    if (hasHotelCode(hotel.get())) {
        addHotelCodeShape(p);
    } else {
        addHotelIdShape(p);
    }
    addAmounts(p);
    return p;
}

bool HotelOrderRequest::anyAmountBelowZero() const {
    // The plan's price below zero, however it is written (it goes out as absent when it is no plain
    // decimal within the ceiling, and is summed as 0).
    if (plan && plan->priceBelowZero()) return true;
    pf::Value form = pf::Value::makeDict();
    for (const auto& [key, value] : fields()) form.set(key, value);
    return ::Amounts::anyBelowZero(form, {"payAmount", "dailyPrice", "totalAmountPrice", "protocolAmount", "totalAmount",
                                        "points", "pointsDeduction", "couponAmount"});
}

// The plan's price as it came; one that is no finite number goes as absent.
std::string HotelOrderRequest::planAmount() const { return plan ? ::Amounts::finiteText(plan->avgAmount) : ""; }

void HotelOrderRequest::addHotelCodeShape(Fields& p) const {
    auto add = [&p](const std::string& key, const std::string& value) { p.emplace_back(key, value); };
    const HotelModel& h = *hotel;
    const std::string policyId = plan ? plan->policyId : "";
    add("sourceType", "TH");
    add("booking.chainCode", h.chainCode);
    add("booking.hotelCode", h.hotelCode);
    add("booking.hotelName", h.name);
    add("booking.crsResNo", "");
    add("booking.extraResNo", "");
    add("booking.roomCode", room ? room->roomTypeCode : "");
    add("booking.roomName", room ? room->roomName : "");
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
    add("booking.payAmount", amounts.payAmount);
    add("booking.bookerEntity.cardNo", "");
    add("booking.bookerEntity.firstName", contact ? contact->msurname : "");
    add("booking.bookerEntity.lastName", "");
    add("booking.bookerEntity.title", "");
    add("booking.bookerEntity.mobile", contact ? contact->mmobile : "");
    add("booking.bookerEntity.email", contact ? contact->memail : "");
    const long nights = HotelHelpers::nightsBetween(checkIn, checkOut);
    for (long d = 0; d < nights; ++d) {
        add(indexed("booking.dailyDetails[%d].DailyDate", size_t(d)), dayAfter(checkIn, d));
        add(indexed("booking.dailyDetails[%d].dailyPrice", size_t(d)), planAmount());
    }
    addGuests(p);
}

void HotelOrderRequest::addHotelIdShape(Fields& p) const {
    auto add = [&p](const std::string& key, const std::string& value) { p.emplace_back(key, value); };
    const HotelModel noHotel{};
    const HotelModel& h = hotel ? *hotel : noHotel;
    const std::string contactMobile = contact ? contact->mmobile : "";
    const std::shared_ptr<TravellerModel> first = guests.empty() ? nullptr : guests.front();
    add("sourceType", "CT");
    add("rfo.hotelInfo.hotelId", h.hotelId);
    add("rfo.hotelInfo.hotelName", h.name);
    add("rfo.hotelInfo.roomTypeId", room ? room->roomTypeId : "");
    add("booking.roomName", room ? room->roomName : "");
    add("rfo.hotelInfo.policyId", plan ? plan->policyId : "");
    add("booking.payAmount", amounts.payAmount);
    add("rfo.hotelInfo.totalAmountPrice", planAmount());
    add("rfo.hotelInfo.protocolAmount", planAmount());
    add("rfo.bookInfo.comeDate", checkIn);
    add("rfo.bookInfo.leaveDate", checkOut);
    add("rfo.bookInfo.rooms", std::to_string(rooms));
    add("rfo.bookInfo.arriveTime", arriveTime);
    add("rfo.guestInfo.contactName", contact ? contact->msurname : "");
    add("rfo.guestInfo.contactMobile", contactMobile);
    add("rfo.guestInfo.guestName", first ? first->userName : "");
    add("rfo.guestInfo.guestMobile", first && !first->phone.empty() ? first->phone : contactMobile);
    add("rfo.guestInfo.contactEmail", contact ? contact->memail : "");
    add("rfo.platInfo.orderIP", clientAddress);
    addGuests(p);
    std::string others;
    for (size_t i = 1; i < guests.size(); ++i) {
        const std::string& name = guests[i]->userName;
        if (name.empty()) continue;
        if (!others.empty()) others += ",";
        others += name;
    }
    add("rfo.guestInfo.otherGuests", others);
}

void HotelOrderRequest::addGuests(Fields& p) const {
    for (size_t i = 0; i < guests.size(); ++i) {
        const auto& guest = *guests[i];
        const std::string g = indexed("booking.guestes[%d].", i);
        p.emplace_back(g + "firstName", guest.fristName);
        p.emplace_back(g + "lastName", guest.lastName);
        p.emplace_back(g + "chinesName", guest.userName);
        p.emplace_back(g + "gender", guest.sex == "0" ? "男" : "女");
        p.emplace_back(g + "title", "");
        p.emplace_back(g + "mobile", guest.phone);
        p.emplace_back(g + "email", "");
        p.emplace_back(g + "certificateNo", guest.certNo);
    }
}

void HotelOrderRequest::addAmounts(Fields& p) const {
    p.emplace_back("booking.totalAmount", amounts.totalAmount);
    p.emplace_back("booking.points", amounts.points);
    p.emplace_back("booking.pointsDeduction", amounts.pointsDeduction);
    p.emplace_back("booking.couponCode", amounts.couponCode);
    p.emplace_back("booking.couponAmount", amounts.couponAmount);
    p.emplace_back("booking.cashPrice", "");
    p.emplace_back("booking.prepayYN", prepaid ? "Y" : "N");
    p.emplace_back("booking.accountID", memberId);
    p.emplace_back("welfareRoomYN", plan && plan->welfareRoomYN == "Y" ? "Y" : "N");
}
