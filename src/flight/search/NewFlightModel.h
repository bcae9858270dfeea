#pragma once
// NewFlightModel: one flight of a flight list reply, with its cabins and the points of its
// journey. Times are "yyyy-MM-dd HH:mm"; prices and taxes are decimal texts in yuan.
//   orgcity, destcity        departure and arrival airport codes
//   channel_Type             "WQ" (the sister airline's own channel) and "51BOOK" are told apart,
//                            each by an exact comparison
//   lowestPrice              the lowest adult price of the cabins, written by the lists
//   isstop                   "0" for a non-stop flight
// yprice, isShare and isDirectly are carried as received.
//
// The departure and arrival airport texts are kept as received (depState_, arrState_, keys
// "depState" and "arrState"); reading them through depState() and arrState() adds the terminal.
//
// What the lists read of every flight on each reload and filter (the cabin classes present and
// the lowest prices) is worked out once from the cabins when the list's records are made
// (listFromReply, off the main thread); records made otherwise work it out when asked. The
// cabins of a record are not changed once it is made.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/ZqvBaseModel.h"
#include "flight/search/FlightHalfWayStopMessage.h"
#include "flight/search/NewCabinModel.h"

// The cabin facts the flight lists read, from a flight's cabins.
struct FlightCabinKeys {
    bool hasEconomy = false;          // a cabin that is not "头等舱" or "商务舱"
    bool hasFirstOrBusiness = false;  // a cabin "头等舱" or "商务舱"
    // The lowest adult price as the lists write it ("%.0f" of the prices' single-precision values,
    // Amounts::floatValue; "inf" past what a float holds): the first cabin's price, lowered by
    // every cabin's ("0" without cabins); and the lowest of the first and business cabins
    // (none without one).
    std::string lowestPrice = "0";
    std::optional<std::string> lowestFirstOrBusinessPrice;

    static FlightCabinKeys of(const std::vector<std::shared_ptr<NewCabinModel>>& cabins);
};

class ReplyData;

class NewFlightModel : public ZqvBaseModel {
    QV_FIELDS(NewFlightModel,
              (Text, flightNo),
              (Text, plantype),
              (Text, airporttax),
              (Text, childAirporttax),
              (Text, childFueltax),
              (Text, arriveTime),
              (Text, yprice),
              (Text, departureTime),
              (Text, destcity),
              (Text, fueltax),
              (Text, orgcity),
              (RecordList<NewCabinModel>, cabins),
              (Text, channel_Type),
              (Text, lowestPrice),
              (Text, depState_),
              (Text, arrState_),
              (Text, airlineName),
              (Text, airlineCode),
              (Text, depTerm),
              (Text, arrTerm),
              (Text, isstop),
              (Text, isShare),
              (Text, isDirectly),
              (RecordList<FlightHalfWayStopMessage>, stopInfos))
public:
    // The departure airport text followed by the departure terminal ("虹桥机场T2").
    std::string depState() const { return depState_ + depTerm; }
    void setDepState(const std::string& text) { depState_ = text; }
    // The arrival airport text followed by the arrival terminal.
    std::string arrState() const { return arrState_ + arrTerm; }
    void setArrState(const std::string& text) { arrState_ = text; }

    // A flight is shown with a stop only when `isstop` is not "0" and the journey has more than
    // one point; the stop shown is the city of the second point.
    bool showsStop() const { return isstop != "0" && stopInfos.size() > 1; }
    std::string shownStopCity() const { return showsStop() && stopInfos[1] ? stopInfos[1]->city : std::string(); }

    // The records of a flight list reply's `data`, each taking its element's values over, with its
    // cabin keys worked out. Reads nothing but `data`, so it may run off the main thread.
    static std::vector<std::shared_ptr<NewFlightModel>> listFromReply(ReplyData& data);
    // One flight of such a list (the same); nullptr for an element that is not a dictionary.
    static std::shared_ptr<NewFlightModel> fromListElement(pf::Value&& element);
    // The cabin keys worked out when the record was made, else worked out now into `scratch`.
    const FlightCabinKeys& cabinKeys(FlightCabinKeys& scratch) const;

    // A value the filter panel works out from departureTime (its departure slot), kept with the
    // text it came from so that it is worked out once per record; main thread only.
    struct DepartureMemo {
        std::string departureTime;
        int value = -1;  // -1: not worked out yet
    };
    DepartureMemo& departureMemo() const { return departureMemo_; }

private:
    std::shared_ptr<const FlightCabinKeys> cabinKeys_;
    mutable DepartureMemo departureMemo_;
};
