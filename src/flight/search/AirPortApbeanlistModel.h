#pragma once
// AirPortApbeanlistModel: one airport of the airport list ("airport/searchAllAirPorts"), or, in
// the city picker's hotel mode, a carrier of one hotel city (hotelCityModel, which the service
// never sends). The keys are those of the service's airport objects:
//   cityName      the city in Chinese ("北京"), the text the picker shows
//   airportName   the airport's name        airportCode   "PEK": an airport's identity
//   pinYinQ       the city's full pinyin (its first letter is the picker's letter section)
//   pinYinJ       the pinyin's initials
//   cityType      "0" an ordinary city; any other value (or none) a hot city and its sort key
//   countryType   "D" domestic, anything else international ("I")
// id, languageFlag and firstLetter are kept, read by nobody.
#include <memory>

#include "core/ZqvBaseModel.h"
#include "core/HotelCityModel.h"

class AirPortApbeanlistModel : public ZqvBaseModel {
    QV_FIELDS(AirPortApbeanlistModel,
              (Text, id),
              (Text, cityName),
              (Text, airportName),
              (Text, airportCode),
              (Text, pinYinQ),
              (Text, pinYinJ),
              (Text, cityType),
              (Text, languageFlag),
              (Text, countryType),
              (Text, firstLetter),
              (Record<HotelCityModel>, hotelCityModel))
public:
    // A record carrying only a copy of the hotel city.
    static std::shared_ptr<AirPortApbeanlistModel> carrying(const std::shared_ptr<HotelCityModel>& city) {
        auto record = std::make_shared<AirPortApbeanlistModel>();
        record->hotelCityModel = city ? city->mutableCopy() : nullptr;
        return record;
    }
    // The hotel city's name ("" when the record carries none).
    std::string hotelCityName() const { return hotelCityModel ? hotelCityModel->name : std::string(); }
};
