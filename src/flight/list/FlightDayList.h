#pragma once
// FlightDayList: one day's flights as the flight lists keep them, apart from any screen: the
// cabin-class rule, the lowest price each flight shows, and the sorts (departure time, lowest
// price) of any choice of its flights.
//
// It is made where the reply is mapped, off the main thread: each flight's sort keys are read
// once, and the day's order by each key is found there with a stable sort. A sort of some of the
// day's flights (a tap on a sort button, a filter) then walks the day's order of its key instead
// of sorting again, so that it costs the main thread little even for thousands of flights.
//
// Cabin-class rule: "头等舱/商务舱" keeps the flights with a first or business cabin (a cabin whose
// `cabinText` is "头等舱" or "商务舱"), "经济舱" those with any other cabin, any other class (the
// panel's "舱位不限", none) every flight. Lowest price: the cheapest adult price of the flight's
// cabins ("%.0f"; "0" without cabins), for "头等舱/商务舱" the cheapest first or business cabin when
// the flight has one. Sorts: the departure time texts in byte order, the lowest prices by their
// integer value (a price past the ceiling, or "inf", dearer than any within it; below zero 0);
// equal keys keep the order the flights had (a stable sort).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class NewFlightModel;

class FlightDayList {
public:
    using Flights = std::vector<std::shared_ptr<NewFlightModel>>;
    enum class Sort { EarlyToLate, LateToEarly, LowToHigh, HighToLow };

    static constexpr const char* kEconomy = "经济舱";
    static constexpr const char* kFirstOrBusiness = "头等舱/商务舱";

    // A day without flights.
    FlightDayList();
    // The day's flights, in the reply's order; those of `cabinClass` are chosen and every flight
    // carries the lowest price of that class.
    FlightDayList(Flights flights, const std::string& cabinClass);

    // The day's flights: shared, and never changed once the list is made.
    const std::shared_ptr<const Flights>& flights() const { return flights_; }
    size_t size() const { return flights_->size(); }

    // The cabin class chosen.
    const std::string& cabinClass() const { return cabinClass_; }
    // The chosen flights as places in flights(), in the day's order, for a list to keep as its
    // own: the first time, a copy made with the day (where the reply is mapped), so that a list of
    // thousands of flights shown takes no copy on the main thread; after that, or once another
    // class is chosen, a copy.
    std::vector<uint32_t> chosenToKeep();
    // Chooses the flights of another cabin class, and writes the lowest prices of that class.
    void choose(const std::string& cabinClass);

    // Every flight's lowest price written for the cabin choice (firstClass: "头等舱/商务舱"); nothing
    // is written when the flights carry that choice's prices already.
    void showPrices(bool firstClass);

    // `places` (places in flights(), each once) put in the order of `sort`, as a stable sort of
    // them by the key puts them. The prices are those the flights carry (showPrices).
    void sort(std::vector<uint32_t>& places, Sort sort) const;

    // The rules on flights of any list.
    static bool isOfCabin(const NewFlightModel* flight, const std::string& cabinClass);
    static Flights chooseCabin(Flights flights, const std::string& cabinClass);
    static void writeLowestPrices(const Flights& flights, bool firstClass);
    // A stable sort of the records by `sort`.
    static Flights sorted(Flights flights, Sort sort);

private:
    static constexpr int kEconomyPrices = 0, kFirstPrices = 1;

    std::shared_ptr<const Flights> flights_;
    std::string cabinClass_;
    std::vector<uint32_t> chosen_;
    std::vector<uint32_t> spareChosen_;
    bool spareTaken_ = true;
    int pricesShown_ = -1;  // whose lowest prices the flights carry: kEconomyPrices, kFirstPrices; -1 none yet

    // Each flight's keys, by place: the departure time's rank among the day's distinct times (the
    // times themselves are texts), and the lowest price of either cabin choice.
    std::vector<uint32_t> timeRank_;
    std::vector<long long> price_[2];
    // The day's places in rising order of each key, equal keys in the day's order.
    std::vector<uint32_t> byTime_, byPrice_[2];
};
