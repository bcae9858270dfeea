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
#include <string>

#include "core/ZqvBaseModel.h"
#include "flight/search/FlightHalfWayStopMessage.h"
#include "flight/search/NewCabinModel.h"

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
};
