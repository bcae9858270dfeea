#include "hotel/HotelHelpers.h"

#include "core/HotelModel.h"

#include <cstdio>
#include <cstdlib>

#include "core/GlobalUtils+Lookups.h"
#include "core/HotelCityModel.h"
#include "platform/foundation/Calendar.h"
#include "platform/foundation/Strings.h"
#include "platform/foundation/UserDefaults.h"
#include "platform/net/NetworkInterfaces.h"

namespace HotelHelpers {

std::shared_ptr<HotelCityModel> locationHotelCity() {
    auto& defaults = pf::UserDefaults::standard();
    auto located = defaults.stringForKey(kLocationCityKey);
    if (!located || located->empty()) return nullptr;
    const std::string name = pf::toUpper(*located);
    const pf::Value cities = defaults.arrayForKey(kHotelCitiesKey);
    for (const auto& city : cities.arr()) {
        if (city.isDict() && city["name"].toString() == name) return HotelCityModel::fromDictionary(city);
    }
    return nullptr;
}

std::string deviceIPAddress() {
    std::string address;
    for (const auto& entry : pf::NetworkInterfaces::addresses()) {
        if (entry.ipv4 && entry.name == "en0") address = entry.address;
    }
    return address.empty() ? kLoopbackAddress : address;
}

Coordinates::LatLng bd09WithFiveDecimals(Coordinates::LatLng gcj) {
    auto bd = Coordinates::gcj02ToBd09(gcj);
    auto fiveDecimals = [](double degrees) {
        char text[64];
        std::snprintf(text, sizeof text, "%.5f", degrees);
        return std::strtod(text, nullptr);
    };
    return {fiveDecimals(bd.latitude), fiveDecimals(bd.longitude)};
}

std::string dayText(double date) { return GlobalUtils::stringWithDate(date); }

long nightsBetween(const std::string& checkIn, const std::string& checkOut) {
    auto in = GlobalUtils::dateWithFormatString(checkIn);
    auto out = GlobalUtils::dateWithFormatString(checkOut);
    if (!in || !out) return 0;
    return pf::Calendar::current().calendarDaysBetween(*in, *out);
}

Routes::HotelDetail detailOf(const HotelModel& hotel, double checkIn, double checkOut) {
    Routes::HotelDetail detail;
    detail.hotelCode = hotel.hotelCode;
    detail.hotelId = hotel.hotelId;
    detail.idate = dayText(checkIn);
    detail.odate = dayText(checkOut);
    detail.title = hotel.name;
    detail.descriptionCn = hotel.descriptionCn;
    detail.hotelModel = hotel.toDictionary();
    return detail;
}

}  // namespace HotelHelpers
