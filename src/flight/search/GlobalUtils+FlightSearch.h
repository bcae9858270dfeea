#pragma once
// GlobalUtils, the flight search's part: the look-ups over the airport archive
// "FlistCityTotalArray.data" (the providers of GlobalUtils+Lookups.h, which the application
// installs) and the outcome of the search form's subtraction check.
#include <memory>
#include <optional>
#include <string>

#include "core/GlobalUtils+Lookups.h"

class AirPortApbeanlistModel;

namespace GlobalUtils {

// The archived airport whose cityName is the user default `currentCity` ("北京" when it is
// absent, empty or not a text), else the 北京 airport; a 北京 result carries the code "PEK", a 上海
// result "SHA". nullptr while the archive does not exist (or holds neither).
std::shared_ptr<AirPortApbeanlistModel> airportLocationFromArchive();
// The airportName of the first archived airport with that code; "" when none.
std::string airportNameFromArchive(const std::string& airportCode);
// The cityName of the first archived airport with that code; nullopt when none.
std::optional<std::string> cityNameFromArchive(const std::string& airportCode);
// Fills the airport providers of `lookups` with the three above.
void installAirportLookups(Lookups& lookups);

// The search state's subtraction outcome, and its amount ("" when there is none).
bool isSubtracting();
std::string getSubAmount();

}  // namespace GlobalUtils
