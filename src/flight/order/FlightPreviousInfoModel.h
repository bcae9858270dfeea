#pragma once
// FlightPreviousInfoModel: the passenger of the member's previous flight order, as
// "wqflight/searchPreviousInfo" answers it under `data`.`passenger` (the service spells the type
// key `passagerType`: "ADULT" or another kind).
#include "core/ZqvBaseModel.h"

class FlightPreviousPassengerModel : public ZqvBaseModel {
    QV_FIELDS(FlightPreviousPassengerModel,
              (Text, passengerName),
              (Text, certType),
              (Text, certNo),
              (Text, passagerType),
              (Text, memberId),
              (Text, memberPhone),
              (Text, memberSex))
};

class FlightPreviousInfoModel : public ZqvBaseModel {
    QV_FIELDS(FlightPreviousInfoModel,
              (Record<FlightPreviousPassengerModel>, passenger))
};
