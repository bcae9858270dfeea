#pragma once
// FlightSelection: some of the flights of a list, in an order of their own, kept as places in
// that list. The list is shared, never copied, and does not change once shared: the day's flights
// are one such list, and the filter panel's choice and the shown list are selections of it, so
// that choosing, sorting and showing thousands of flights takes no reference to any record.
#include <cstdint>
#include <memory>
#include <vector>

class NewFlightModel;

struct FlightSelection {
    using Flights = std::vector<std::shared_ptr<NewFlightModel>>;

    std::shared_ptr<const Flights> from;
    std::vector<uint32_t> places;  // each below from->size()

    // Every flight of `flights`, in its order.
    static FlightSelection all(std::shared_ptr<const Flights> flights) {
        FlightSelection made;
        made.places.resize(flights ? flights->size() : 0);
        for (size_t i = 0; i < made.places.size(); ++i) made.places[i] = uint32_t(i);
        made.from = std::move(flights);
        return made;
    }
    static FlightSelection all(Flights flights) { return all(std::make_shared<const Flights>(std::move(flights))); }

    size_t size() const { return places.size(); }
    bool empty() const { return places.empty(); }
    const std::shared_ptr<NewFlightModel>& operator[](size_t i) const { return (*from)[places[i]]; }
    // The chosen flights themselves, in order.
    Flights flights() const {
        Flights made;
        made.reserve(places.size());
        for (uint32_t place : places) made.push_back((*from)[place]);
        return made;
    }
};
