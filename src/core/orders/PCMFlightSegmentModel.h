#pragma once
// PCMFlightSegmentModel: one flight of a flight order (elements of `flightSegments` and
// `flightSegmentInfos`). `disparture` and `arrival` are airport codes; `dispartureCityCode` and
// `arrivalCityCode` the city texts the order rows show; `departureDate` and `arrivalDate` begin
// "yyyy-MM-dd HH:mm". `backPrice` is the return fare, read from the last segment of a round trip.
#include "core/Amounts.h"
#include "core/ZqvBaseModel.h"

class PCMFlightSegmentModel : public ZqvBaseModel {
    QV_FIELDS(PCMFlightSegmentModel,
              (Text, id),
              (Text, orderNum),
              (Text, segmentCode),
              (Text, flightNo),
              (Text, aircraftType),
              (Text, disparture),
              (Text, departureDate),
              (Text, departureTime),
              (Text, arrival),
              (Text, flightIndex),
              (Text, cabinText),
              (Text, discount),
              (Text, classCode),
              (Text, depTerm),
              (Text, arrTerm),
              (Text, arrivalDate),
              (Text, arrivalTime),
              (Text, createUser),
              (Text, createDate),
              (Text, updateUser),
              (Text, updateDate),
              (Text, remark),
              (Text, carrier),
              (Text, policyCanEndorsable),
              (Text, policyDesc),
              (AmountText, backPrice),
              (Text, productCode),
              (Text, changeRuleDesc),
              (Text, flightType),
              (Text, arrivalCityCode),
              (Text, dispartureCityCode),
              (Text, airLineName),
              (Text, airLineCode),
              (Text, arrivalCity),
              (Text, dispartureCity),
              (Text, margin))
};
