#pragma once
// FlightPnrsModel: one booking record (PNR) of a created flight order, as the service sends it.
#include "core/ZqvBaseModel.h"

class FlightPnrsModel : public ZqvBaseModel {
    QV_FIELDS(FlightPnrsModel,
              (Text, orderNum),
              (Text, pnr),
              (Text, pnrStatus),
              (Text, disparture),
              (Text, arrival),
              (Text, apiOrderNum))
};
