#include "hotel/orders/HotelSimilarCityModel.h"

#include <algorithm>

#include "core/Amounts.h"
#include "core/DisplayHelpers.h"

namespace {

std::string withHyphens(std::string date) {
    std::replace(date.begin(), date.end(), '/', '-');
    return date;
}

}  // namespace

std::shared_ptr<HotelSimilarCityModel> HotelSimilarCityModel::orderSummary(const pf::Value& stayInfoEntity) {
    const pf::Value& cityOrder = stayInfoEntity["cityOrder"];
    if (!DisplayHelpers::isEmptyValue(cityOrder)) {
        auto summary = std::make_shared<HotelSimilarCityModel>();
        summary->initWithDictionary(cityOrder);
        return summary;
    }
    auto stay = PCMHotelDOrderModel::fromDictionary(stayInfoEntity);
    if (!stay) stay = std::make_shared<PCMHotelDOrderModel>();
    auto hotel = HotelModel::fromDictionary(stayInfoEntity["hotelbean"]);
    return derivedSummary(*stay, hotel.get());
}

std::shared_ptr<HotelSimilarCityModel> HotelSimilarCityModel::derivedSummary(const PCMHotelDOrderModel& stay,
                                                                             const HotelModel* hotel) {
    auto summary = std::make_shared<HotelSimilarCityModel>();
    if (hotel) {
        summary->hotelName = hotel->name;
        summary->hotelAddress = hotel->address;
        summary->hotelTel = hotel->phone;
        summary->roomName = hotel->roomList[0]["roomTypeCodeDescription"].toString();
    }
    summary->checkin = withHyphens(stay.arrival);
    summary->checkout = withHyphens(stay.departure);
    summary->bookingMan = stay.booker;
    summary->bookingMobile = stay.bookerPhone;
    summary->guestName = stay.guestLastName + stay.guestFirstName;
    summary->serialId = stay.crsResNo;
    if (const auto& booking = stay.bookingEntity) {
        summary->totalAmount = booking->totalAmount;
        summary->payAmount = booking->payAmount;
        summary->orderStatus = booking->status;
        summary->roomQuantity = booking->numofRooms;
    }
    return summary;
}

std::string HotelSimilarCityModel::orderStatusText(const std::string& code) {
    switch (Amounts::leadingInteger(code)) {
        case 1: return "待支付";
        case 2: return "已支付";
        case 3: return "已预订";
        case 6: return "退订失败";
        case 8: return "已取消";
        case 13: return "已完成";
        case 19: return "预订失败，退款中";
        case 20: return "未入住";
        case 21: return "退款中";
        case 22: return "已退款";
        default: return "";
    }
}
