#pragma once
// PCMNWE: the requests of the flight lists: one day's flights of one leg (the refund-and-change
// rules of a cabin are asked with core/orders/PCMNWE+Orders.h). Each posts to the main service
// base + path; a reply is accepted on "1000".
#include <memory>
#include <optional>
#include <string>

#include "core/PCMNWE.h"
#include "core/orders/PCMNWE+Orders.h"

class FlightDayList;

namespace PCMNWE {

inline constexpr const char* kFlightListPath = "flightEngine/getFlightList";

// "flightEngine/getFlightList": the flights from `orgCity` to `dstCity` on `fltDate`
// ("yyyy-MM-dd"), with `returnDate` for the outbound leg of a round trip and `isTask` when given.
struct FlightListQuery {
    std::string orgCity{}, dstCity{}, fltDate{};
    std::optional<std::string> returnDate{};
    std::optional<std::string> isTask{};
};
// The accepted reply's flights are made into the day (FlightDayList, the flights of `cabinClass`
// chosen) off the main thread, as the reply arrives; the handler reads it with flightDay.
Request getFlightList(const FlightListQuery& query, const std::string& cabinClass, Handler handler);
// The day of an accepted flight-list reply; an empty day for any other reply.
std::shared_ptr<FlightDayList> flightDay(const ServiceReply& reply);

}  // namespace PCMNWE
