#pragma once
// PCMFlightPassengerModel: one passenger of a flight order on one segment (elements of
// `flightPassengers`: a passenger appears once per segment). `status` is the passenger's refund
// state: "3" refund under way, "4" ticket refunded, "5" refund failed, "6" refund payment under
// way, "7" refund paid. `isOpen` is the order detail's display state of the passenger's row
// (expanded or not); the service never sends it.
#include "core/ZqvBaseModel.h"
#include "core/orders/PCMFlightCabin.h"
#include "core/orders/PCMOrderInsureModel.h"

class PCMFlightPassengerModel : public ZqvBaseModel {
    QV_FIELDS(PCMFlightPassengerModel,
              (Text, orderNum),
              (Text, passengerCode),
              (Text, passengerName),
              (Text, passengerPhone),
              (Text, certNo),
              (Text, certType),
              (Text, passagerType),
              (Text, gender),
              (Text, birthday),
              (Text, isInsure),
              (Text, insuranceAmount),
              (Text, remark),
              (Text, isGB),
              (Text, isRefunds),
              (Text, status),
              (Raw, flightInsures),
              (Record<PCMFlightCabin>, flightCabin),
              (Text, dateOfBirth),
              (Text, createUser),
              (Text, createDate),
              (Text, updateUser),
              (Text, updateDate),
              (RecordList<PCMOrderInsureModel>, orderInsures),
              (Flag, isOpen))
public:
    // "ADULT" is an adult; any other passenger type (or none) counts as a child.
    bool isAdult() const { return passagerType == "ADULT"; }
};
