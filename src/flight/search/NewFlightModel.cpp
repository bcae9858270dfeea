#include "flight/search/NewFlightModel.h"

#include <charconv>

#include "core/Amounts.h"
#include "core/ServiceReply.h"

namespace {

float adultPriceOf(const NewCabinModel& cabin) { return Amounts::floatValue(cabin.adultTicketPrice); }

// A price as "%.0f" writes it (to_chars with a precision rounds as printf does), without
// printf's cost: it is written for every flight of a list.
std::string wholeYuan(float price) {
    char text[64];
    const auto written = std::to_chars(text, text + sizeof text, double(price), std::chars_format::fixed, 0);
    return std::string(text, written.ptr);
}

}  // namespace

FlightCabinKeys FlightCabinKeys::of(const std::vector<std::shared_ptr<NewCabinModel>>& cabins) {
    FlightCabinKeys keys;
    float lowest = 0;
    if (!cabins.empty() && cabins.front()) lowest = adultPriceOf(*cabins.front());
    std::optional<float> firstLowest;
    for (const auto& cabin : cabins) {
        if (!cabin) continue;
        const float price = adultPriceOf(*cabin);
        if (lowest >= price) lowest = price;
        if (cabin->isFirstOrBusiness()) {
            keys.hasFirstOrBusiness = true;
            if (!firstLowest || price < *firstLowest) firstLowest = price;
        } else {
            keys.hasEconomy = true;
        }
    }
    keys.lowestPrice = wholeYuan(lowest);
    if (firstLowest) keys.lowestFirstOrBusinessPrice = wholeYuan(*firstLowest);
    return keys;
}

std::vector<std::shared_ptr<NewFlightModel>> NewFlightModel::listFromReply(ReplyData& data) {
    std::vector<std::shared_ptr<NewFlightModel>> flights;
    flights.reserve(data.listSize());
    data.forEachElement([&flights](pf::Value&& element) {
        if (auto flight = fromListElement(std::move(element))) flights.push_back(std::move(flight));
    });
    return flights;
}

std::shared_ptr<NewFlightModel> NewFlightModel::fromListElement(pf::Value&& element) {
    auto flight = fromDictionary(std::move(element));
    if (flight) flight->cabinKeys_ = std::make_shared<const FlightCabinKeys>(FlightCabinKeys::of(flight->cabins));
    return flight;
}

const FlightCabinKeys& NewFlightModel::cabinKeys(FlightCabinKeys& scratch) const {
    if (cabinKeys_) return *cabinKeys_;
    scratch = FlightCabinKeys::of(cabins);
    return scratch;
}
