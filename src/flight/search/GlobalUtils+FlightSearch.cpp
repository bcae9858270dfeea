#include "flight/search/GlobalUtils+FlightSearch.h"

#include "flight/search/AirPortApbeanlistModel.h"
#include "flight/search/CityListTableViewController.h"
#include "flight/search/TRFlightSingleton.h"
#include "platform/foundation/UserDefaults.h"

namespace {

std::vector<std::shared_ptr<AirPortApbeanlistModel>> archivedAirports() {
    return AirPortApbeanlistModel::arrayOfModelsFromDictionaries(
        CityListTableViewController::keyedUnarchiverWithString(CityListTableViewController::kAirportArchive));
}

std::shared_ptr<AirPortApbeanlistModel> firstArchivedWithCode(const std::string& code) {
    for (const auto& airport : archivedAirports()) {
        if (airport->airportCode == code) return airport;
    }
    return nullptr;
}

}  // namespace

namespace GlobalUtils {

std::shared_ptr<AirPortApbeanlistModel> airportLocationFromArchive() {
    if (!CityListTableViewController::isExistFileWithString(CityListTableViewController::kAirportArchive)) return nullptr;
    const pf::Value stored = pf::UserDefaults::standard().objectForKey(CityListTableViewController::kCurrentCityKey);
    const std::string city = stored.isString() && !stored.asString().empty() ? stored.asString() : "北京";
    std::shared_ptr<AirPortApbeanlistModel> found, beijing;
    for (const auto& airport : archivedAirports()) {
        if (!found && airport->cityName == city) found = airport;
        if (!beijing && airport->cityName == "北京") beijing = airport;
    }
    if (!found) found = beijing;
    if (!found) return nullptr;
    auto located = found->mutableCopy();
    if (located->cityName == "北京") located->airportCode = "PEK";
    if (located->cityName == "上海") located->airportCode = "SHA";
    return located;
}

std::string airportNameFromArchive(const std::string& airportCode) {
    auto airport = firstArchivedWithCode(airportCode);
    return airport ? airport->airportName : std::string();
}

std::optional<std::string> cityNameFromArchive(const std::string& airportCode) {
    auto airport = firstArchivedWithCode(airportCode);
    return airport ? std::optional<std::string>(airport->cityName) : std::nullopt;
}

void installAirportLookups(Lookups& lookups) {
    lookups.airportLocation = [] { return std::static_pointer_cast<ZqvBaseModel>(airportLocationFromArchive()); };
    lookups.airportName = airportNameFromArchive;
    lookups.cityName = cityNameFromArchive;
}

bool isSubtracting() { return TRFlightSingleton::shareInstance()->isSubtracting; }

std::string getSubAmount() { return TRFlightSingleton::shareInstance()->subAmount; }

}  // namespace GlobalUtils
