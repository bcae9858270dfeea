#include "core/orders/FlightUnBookInfoModel.h"

const ZqvBaseModel::RecordList<FlightPassage>& FlightUnBookInfoModel::passengers() const {
    static const RecordList<FlightPassage> kNone;
    return passengerMap ? passengerMap->passengers : kNone;
}
