#include "flight/list/FlightDayList.h"

#include <algorithm>
#include <numeric>

#include "core/Amounts.h"
#include "flight/search/NewFlightModel.h"

namespace {

const std::string& departureOf(const std::shared_ptr<NewFlightModel>& flight) {
    static const std::string none;
    return flight ? flight->departureTime : none;
}

// A lowest price as the price sorts compare it: its integer value, 0 below zero; one past the
// ceiling ("%.0f" of a float that large, "inf" of one past what a float holds) is dearer than
// every price within it, never the cheapest.
long long sortPrice(const std::string& lowest) {
    return lowest == "inf" ? Amounts::kPastCeiling : Amounts::requiredValue(lowest);
}
long long priceOf(const std::shared_ptr<NewFlightModel>& flight) { return flight ? sortPrice(flight->lowestPrice) : 0; }

// The places 0..n-1 ordered by `less`, stable: places that compare equal stay in place order.
template <class Less>
std::vector<uint32_t> stableOrder(size_t n, Less less) {
    std::vector<uint32_t> order(n);
    std::iota(order.begin(), order.end(), 0u);
    std::stable_sort(order.begin(), order.end(), less);
    return order;
}

}  // namespace

FlightDayList::FlightDayList() : flights_(std::make_shared<const Flights>()) {}

FlightDayList::FlightDayList(Flights flights, const std::string& cabinClass) {
    const size_t n = flights.size();
    price_[kEconomyPrices].assign(n, 0);
    price_[kFirstPrices].assign(n, 0);
    FlightCabinKeys scratch;
    for (size_t i = 0; i < n; ++i) {
        if (!flights[i]) continue;
        const FlightCabinKeys& keys = flights[i]->cabinKeys(scratch);
        price_[kEconomyPrices][i] = sortPrice(keys.lowestPrice);
        price_[kFirstPrices][i] = sortPrice(keys.lowestFirstOrBusinessPrice.value_or(keys.lowestPrice));
    }
    byTime_ = stableOrder(n, [&](uint32_t a, uint32_t b) { return departureOf(flights[a]) < departureOf(flights[b]); });
    timeRank_.assign(n, 0);
    for (size_t k = 1; k < n; ++k) {
        const bool later = departureOf(flights[byTime_[k - 1]]) != departureOf(flights[byTime_[k]]);
        timeRank_[byTime_[k]] = timeRank_[byTime_[k - 1]] + (later ? 1 : 0);
    }
    for (int kind : {kEconomyPrices, kFirstPrices}) {
        const std::vector<long long>& price = price_[kind];
        byPrice_[kind] = stableOrder(n, [&](uint32_t a, uint32_t b) { return price[a] < price[b]; });
    }
    flights_ = std::make_shared<const Flights>(std::move(flights));
    choose(cabinClass);
    spareChosen_ = chosen_;
    spareTaken_ = false;
}

std::vector<uint32_t> FlightDayList::chosenToKeep() {
    if (spareTaken_) return chosen_;
    spareTaken_ = true;
    return std::move(spareChosen_);
}

void FlightDayList::choose(const std::string& cabinClass) {
    spareChosen_ = {};
    spareTaken_ = true;
    cabinClass_ = cabinClass;
    chosen_.clear();
    for (size_t i = 0; i < flights_->size(); ++i) {
        if (isOfCabin((*flights_)[i].get(), cabinClass)) chosen_.push_back(uint32_t(i));
    }
    showPrices(cabinClass == kFirstOrBusiness);
}

void FlightDayList::showPrices(bool firstClass) {
    const int kind = firstClass ? kFirstPrices : kEconomyPrices;
    if (pricesShown_ == kind) return;
    writeLowestPrices(*flights_, firstClass);
    pricesShown_ = kind;
}

void FlightDayList::sort(std::vector<uint32_t>& places, Sort sort) const {
    const bool byTime = sort == Sort::EarlyToLate || sort == Sort::LateToEarly;
    const bool descending = sort == Sort::LateToEarly || sort == Sort::HighToLow;
    const int kind = pricesShown_ == kFirstPrices ? kFirstPrices : kEconomyPrices;
    const std::vector<uint32_t>& rising = byTime ? byTime_ : byPrice_[kind];
    const auto key = [&](uint32_t place) { return byTime ? (long long)timeRank_[place] : price_[kind][place]; };
    // Where each of the places stands now; `absent` for the day's other flights.
    const uint32_t absent = uint32_t(places.size());
    std::vector<uint32_t> at(rising.size(), absent);
    for (size_t i = 0; i < places.size(); ++i) at[places[i]] = uint32_t(i);
    std::vector<uint32_t> sorted;
    sorted.reserve(places.size());
    // The day's flights of one key, rising[from, to): those among the places, in their order.
    const auto take = [&](size_t from, size_t to) {
        const auto first = sorted.end() - sorted.begin();
        for (size_t k = from; k < to; ++k) {
            if (at[rising[k]] != absent) sorted.push_back(rising[k]);
        }
        std::sort(sorted.begin() + first, sorted.end(), [&](uint32_t a, uint32_t b) { return at[a] < at[b]; });
    };
    const size_t n = rising.size();
    if (!descending) {
        for (size_t from = 0, to; from < n; from = to) {
            for (to = from + 1; to < n && key(rising[to]) == key(rising[from]);) ++to;
            take(from, to);
        }
    } else {
        for (size_t to = n, from; to > 0; to = from) {
            for (from = to - 1; from > 0 && key(rising[from - 1]) == key(rising[to - 1]);) --from;
            take(from, to);
        }
    }
    places.swap(sorted);
}

bool FlightDayList::isOfCabin(const NewFlightModel* flight, const std::string& cabinClass) {
    if (cabinClass != kFirstOrBusiness && cabinClass != kEconomy) return true;
    if (!flight) return false;
    FlightCabinKeys scratch;
    const FlightCabinKeys& keys = flight->cabinKeys(scratch);
    return cabinClass == kFirstOrBusiness ? keys.hasFirstOrBusiness : keys.hasEconomy;
}

FlightDayList::Flights FlightDayList::chooseCabin(Flights flights, const std::string& cabinClass) {
    std::erase_if(flights, [&](const auto& flight) { return !isOfCabin(flight.get(), cabinClass); });
    return flights;
}

void FlightDayList::writeLowestPrices(const Flights& flights, bool firstClass) {
    FlightCabinKeys scratch;
    for (const auto& flight : flights) {
        if (!flight) continue;
        const FlightCabinKeys& keys = flight->cabinKeys(scratch);
        flight->lowestPrice = firstClass && keys.lowestFirstOrBusinessPrice ? *keys.lowestFirstOrBusinessPrice
                                                                           : keys.lowestPrice;
    }
}

FlightDayList::Flights FlightDayList::sorted(Flights flights, Sort sort) {
    const bool byTime = sort == Sort::EarlyToLate || sort == Sort::LateToEarly;
    const bool descending = sort == Sort::LateToEarly || sort == Sort::HighToLow;
    // The keys are read once per flight, not once per comparison.
    const size_t n = flights.size();
    std::vector<const std::string*> times(n);
    std::vector<long long> prices(n);
    for (size_t i = 0; i < n; ++i) {
        times[i] = &departureOf(flights[i]);
        prices[i] = priceOf(flights[i]);
    }
    const auto less = [&](uint32_t a, uint32_t b) { return byTime ? *times[a] < *times[b] : prices[a] < prices[b]; };
    const std::vector<uint32_t> order =
        stableOrder(n, [&](uint32_t a, uint32_t b) { return descending ? less(b, a) : less(a, b); });
    Flights result;
    result.reserve(n);
    for (uint32_t i : order) result.push_back(std::move(flights[i]));
    return result;
}
