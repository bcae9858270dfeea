#include "hotel/HotelQueryModel.h"

#include "core/DisplayHelpers.h"
#include "core/GlobalUtils+Lookups.h"
#include "core/HotelCityModel.h"
#include "hotel/HotelHelpers.h"
#include "platform/foundation/Clock.h"

HotelQueryModel::HotelQueryModel() {
    auto city = HotelHelpers::locationHotelCity();
    cityName = city && !city->cityName.empty() ? city->cityName : kDefaultCityName;
    cityCode = city && !city->city_code.empty() ? city->city_code : kDefaultCityCode;
    enterTime = pf::Clock::now();
    quitTime = enterTime + kOneDay;
    otherString = "";
}

pf::Value HotelQueryModel::toDictionary() const {
    return pf::Value::makeDict({{"cityName", cityName},
                                {"cityCode", cityCode},
                                {"enterTime", enterTime},
                                {"quitTime", quitTime},
                                {"cityId", cityId},
                                {"latitude", latitude},
                                {"longitude", longitude},
                                {"otherString", otherString}});
}

namespace {

void readQueryText(const pf::Value& dictionary, const char* key, std::string& field) {
    const pf::Value& v = dictionary[key];
    if (!v.isNil()) field = v.toString();
}

void readQueryDate(const pf::Value& dictionary, const char* key, double& field) {
    const pf::Value& v = dictionary[key];
    if (v.isNumber()) {
        field = v.toDouble();
    } else if (v.isString()) {
        if (auto date = GlobalUtils::dateWithFormatString(v.asString())) field = *date;
    }
}

}  // namespace

std::shared_ptr<HotelQueryModel> HotelQueryModel::fromDictionary(const pf::Value& dictionary) {
    auto query = create();
    readQueryText(dictionary, "cityName", query->cityName);
    readQueryText(dictionary, "cityCode", query->cityCode);
    readQueryText(dictionary, "cityId", query->cityId);
    readQueryText(dictionary, "latitude", query->latitude);
    readQueryText(dictionary, "longitude", query->longitude);
    readQueryText(dictionary, "otherString", query->otherString);
    readQueryDate(dictionary, "enterTime", query->enterTime);
    readQueryDate(dictionary, "quitTime", query->quitTime);
    return query;
}
