#pragma once
// GlobalUtils: small look-ups every feature shares: letters, cabin and certificate names, input
// hygiene, dates, and the airport and hotel-city look-ups that the flight and hotel features
// provide.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/foundation/Value.h"

class ZqvBaseModel;

namespace GlobalUtils {

// ---- Look-ups ----
// "A" … "Z".
std::vector<std::string> getAlphabetArray();
// Cabin class name of a cabin code: "F", "A", "F1" → "头等舱" + code; C D Y S B H K L M N Q T
// X U E W R O Z V J C1 → "经济舱" + code; anything else → "经济舱G". Exact, case-sensitive.
std::string getCangWeiStrWithCode(const std::string& code);
// Certificate names of the types "1" … "7": 身份证, 护照, 军人证, 回乡证, 台胞证, 港澳通行证, 其他;
// "" for anything else.
std::string certNameWithCertType(const std::string& type);
// The hotel screens' names: those above, and "台湾通行证" for "8", "士兵证" for "9".
std::string hotelCertNameWithCertType(const std::string& type);
// The same name followed by ":", for a code whose integer value is 1 … 7, given as text ("01",
// " 2", "3abc") or as a number (its whole part); "" otherwise.
std::string getCertTypeWithCode(const pf::Value& code);
// Input hygiene of form texts: true (refuse) when the text holds one of the SQL words "and",
// "exec", "count", "chr", "mid", "master", "or", "truncate", "char", "declare", "join",
// "insert", "select", "delete" as a whole word (any case), or one of " ", "：", "<", ">", "/*",
// "*/", "’", "|", ";", "&", "$", "%", "()", "+", "0x0d", "0x0a" anywhere (any case). false for
// an empty text. Not a defence: nothing in the application builds SQL from text.
bool filterSqlStr(const std::string& text);
// "yyyy-MM-dd" in the device zone; "" for no date.
std::string stringWithDate(std::optional<double> date);
// A "yyyy-MM-dd" text read in the device zone; nullopt when it does not read.
std::optional<double> dateWithFormatString(const std::string& text);

// Look-ups over the archives of the flight and hotel features. Those features install the
// providers; until they do, the look-ups find nothing. Records come back as their own classes
// (AirPortApbeanlistModel, HotelCityModel) behind the record base.
struct Lookups {
    // The airport of the current city (see getAirportLoaction).
    std::function<std::shared_ptr<ZqvBaseModel>()> airportLocation;
    std::function<std::string(const std::string& airportCode)> airportName;
    std::function<std::optional<std::string>(const std::string& airportCode)> cityName;
    std::function<std::shared_ptr<ZqvBaseModel>()> locationHotelCity;
};
void setLookups(Lookups lookups);
// Installs the hotel feature's provider alone, keeping the other providers.
// Changes the providers `change` touches and keeps the others (each feature installs its own).
void updateLookups(const std::function<void(Lookups&)>& change);
void setLocationHotelCityLookup(std::function<std::shared_ptr<ZqvBaseModel>()> provider);
// The airport of the saved current city ("北京" when none), from the airport archive;
// nullptr while no provider is installed or the archive is missing.
std::shared_ptr<ZqvBaseModel> getAirportLoaction();
// The name of the airport with that code; "" when none.
std::string getAirportNameWithCode(const std::string& code);
// The city of the first airport with that code; nullopt when none.
std::optional<std::string> getCityNameWithCityCode(const std::string& code);
// The hotel city of the located city; nullptr when none.
std::shared_ptr<ZqvBaseModel> locationHotelCity();

}  // namespace GlobalUtils
