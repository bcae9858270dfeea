#pragma once
// HotelSubWayModel: a metro line of the search city ("hotelOfHte/getSubwayInfo") with its stations.
#include "core/ZqvBaseModel.h"
#include "hotel/SubwaySortModel.h"

class HotelSubWayModel : public ZqvBaseModel {
    QV_FIELDS(HotelSubWayModel,
              (Text, subwayId),
              (Text, subwayName),  // the line's button title
              (RecordList<SubwaySortModel>, stationList),
              (Flag, selected))
};
