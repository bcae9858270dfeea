#pragma once
// SubwaySortModel: a metro station of a line (HotelSubWayModel).
#include "core/ZqvBaseModel.h"

class SubwaySortModel : public ZqvBaseModel {
    QV_FIELDS(SubwaySortModel,
              (Text, stationId),
              (Text, stationName),  // shown, saved as the choice, searched as a keyword
              (Flag, selected))
};
