#include "hotel/PCMNWE+Hotel.h"

#include "core/AppSettings.h"
#include "core/GlobalUtils+Member.h"
#include "core/NotificationManager.h"
#include "hotel/HotelHelpers.h"
#include "hotel/HotelOrderRequest.h"
#include "hotel/payment/CreditPayModel.h"
#include "platform/foundation/Strings.h"

namespace {

PCMNWE::Request postHotel(const std::string& path, const pf::Value& fields, PCMNWE::Handler handler) {
    return ZqvNetAPIClient::postRequestWithUrl(AppSettings::shared().mainBase() + path, fields, std::move(handler));
}

std::string cityIdOrDefault(const std::string& cityId) {
    return cityId.empty() ? std::string(PCMNWE::kDefaultHotelCityId) : cityId;
}

pf::Value orderForm(const HotelOrderRequest& order) {
    pf::Value form = pf::Value::makeDict();
    for (const auto& [key, value] : order.fields()) form.set(key, value);
    return form;
}

}  // namespace

// ---- Hotels ----

PCMNWE::Request PCMNWE::hotelListPage(const HotelListPage& query, ZqvNetAPIClient::Mapper mapper, Handler handler) {
    pf::Value fields = pf::Value::makeDict();
    fields.set("chainCode", "ZQV");
    fields.set("hotelCode", "ALL");
    if (!query.city.empty()) fields.set("city", query.city);
    fields.set("cityId", cityIdOrDefault(query.cityId));
    if (!query.areaLatitude.empty()) fields.set("hqc.latitude", query.areaLatitude);
    if (!query.areaLongitude.empty()) {
        fields.set("hqc.longitude", query.areaLongitude);
        fields.set("hqc.radius", "4000");
        fields.set("hqc.cs", "2");
    }
    fields.set("clientIp", HotelHelpers::deviceIPAddress());
    fields.set("StartDate", query.startDate);
    fields.set("EndDate", query.endDate);
    if (!query.forMap) fields.set("pageSize", "10");
    fields.set("ChainType", "1,4,5");
    fields.set("hqc.page", std::to_string(query.page));
    if (query.filters.isDict()) {
        for (const auto& [key, value] : query.filters.dict()) fields.set(key, value);
    }
    if (auto task = NotificationManager::shareManager()->pendingTask(); task && !query.forMap) {
        fields.set("isTask", *task);
    }
    return ZqvNetAPIClient::postRequestWithUrl(AppSettings::shared().mainBase() + kHotelListPath, fields,
                                               std::move(mapper), std::move(handler));
}

PCMNWE::Request PCMNWE::hotelWelfareList(const std::string& startDate, const std::string& endDate, Handler handler) {
    return postHotel(kHotelListPath,
                     pf::Value::makeDict(
                         {{"chainCode", "ZQV"}, {"hotelCode", "ALL"}, {"StartDate", startDate}, {"EndDate", endDate}}),
                     std::move(handler));
}

PCMNWE::Request PCMNWE::hotelNames(const std::string& cityId, Handler handler) {
    return postHotel(kHotelNamesPath, pf::Value::makeDict({{"cityId", cityIdOrDefault(cityId)}}), std::move(handler));
}

PCMNWE::Request PCMNWE::hotelBusinessAreas(const std::string& cityId, Handler handler) {
    return postHotel("hotelOfHte/getBizSection", pf::Value::makeDict({{"cityId", cityIdOrDefault(cityId)}}),
                     std::move(handler));
}

PCMNWE::Request PCMNWE::hotelSubwayLines(const std::string& cityId, Handler handler) {
    return postHotel("hotelOfHte/getSubwayInfo", pf::Value::makeDict({{"cityId", cityIdOrDefault(cityId)}}),
                     std::move(handler));
}

PCMNWE::Request PCMNWE::hotelDistricts(const std::string& cityId, Handler handler) {
    return postHotel("hotelOfHte/getCountryInfo", pf::Value::makeDict({{"cityId", cityIdOrDefault(cityId)}}),
                     std::move(handler));
}

// ---- One hotel ----

PCMNWE::Request PCMNWE::hotelByCode(const std::string& hotelCode, const std::optional<std::string>& city,
                                   const std::string& startDate, const std::string& endDate, Handler handler) {
    pf::Value fields = pf::Value::makeDict({{"chainCode", "ZQV"}, {"hotelCode", hotelCode}});
    if (city) fields.set("city", *city);
    fields.set("StartDate", startDate);
    fields.set("EndDate", endDate);
    return postHotel(kHotelListPath, fields, std::move(handler));
}

PCMNWE::Request PCMNWE::hotelById(const std::string& hotelId, Handler handler) {
    return postHotel(kHotelByIdPath, pf::Value::makeDict({{"hotelId", hotelId}}), std::move(handler));
}

PCMNWE::Request PCMNWE::hotelRooms(const std::optional<std::string>& hotelCode,
                                  const std::optional<std::string>& hotelId, const std::string& startDate,
                                  const std::string& endDate, Handler handler) {
    pf::Value fields = pf::Value::makeDict({{"chainCode", "ZQV"}, {"startDate", startDate}, {"endDate", endDate}});
    if (hotelCode) fields.set("hotelCode", *hotelCode);
    if (hotelId) fields.set("hotelId", *hotelId);
    fields.set("numberOfGuests", "1");
    for (const char* key : {"numberOfChild", "corporateID", "rateCode", "roomType"}) fields.set(key, "");
    return postHotel(kHotelRoomsPath, fields, std::move(handler));
}

// ---- Hotel orders ----

PCMNWE::Request PCMNWE::hotelDWithMemberId(const std::string& hotelCode, const std::string& orderNum,
                                           const std::string& /*roomTypeId*/, Handler handler) {
    pf::Value form = pf::Value::makeDict();
    if (pf::hasPrefix(orderNum, "THCT")) {
        form.set("rfo.serialIds", orderNum);
    } else {
        const std::string member = GlobalUtils::getMemberId();
        form.set("booking.crsResNo", orderNum);
        form.set("booking.hotelCode", hotelCode);
        form.set("booking.accountID", member);
        form.set("booking.bookerEntity.cardNo", member);
    }
    return postHotel("hotelOfHte/searchOrder", form, std::move(handler));
}

PCMNWE::Request PCMNWE::saveHotelOrder(const HotelOrderRequest& order, Handler handler) {
    return postHotel("hotelOfHte/saveOrder", orderForm(order), std::move(handler));
}

PCMNWE::Request PCMNWE::saveHotelOrder(const HotelOrderRequest& order, const CreditPayModel& card, Handler handler) {
    pf::Value fields = orderForm(order);
    fields.set("rfo.creditCardInfo.cardNumber", pf::replaceAll(card.cardNumber, " ", ""));
    fields.set("rfo.creditCardInfo.cardtype", card.cardtype);
    fields.set("rfo.creditCardInfo.valiCode", card.valiCode);
    fields.set("rfo.creditCardInfo.masterName", card.masterName);
    fields.set("rfo.creditCardInfo.masterMobileNumber", card.masterMobileNumber);
    fields.set("rfo.creditCardInfo.periodDate", card.periodDate + "-01");
    fields.set("rfo.creditCardInfo.certificatesType", card.certificatesType);
    fields.set("rfo.creditCardInfo.certificatesNumber", card.certificatesNumber);
    return postHotel("hotelOfHte/saveOrder", fields, std::move(handler));
}

// ---- Hotel booking and payment ----

PCMNWE::Request PCMNWE::hotelCardTypes(Handler handler) {
    return postHotel("hotelOfHte/getCardTypeList", pf::Value::makeDict({{"payType", "0"}}), std::move(handler));
}

PCMNWE::Request PCMNWE::checkHotelCardNumber(const std::string& cardType, const std::string& cardNumber,
                                             Handler handler) {
    return postHotel("hotelOfHte/checkCardNo",
                     pf::Value::makeDict({{"rfo.creditCardInfo.cardtype", cardType},
                                          {"rfo.creditCardInfo.cardNumber", cardNumber}}),
                     std::move(handler));
}
