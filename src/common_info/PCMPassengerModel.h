#pragma once
// PCMPassengerModel: a passenger as the service once described one (name, type, certificate type
// and number, sex, id). Kept with the travellers screen; no screen makes or reads it.
#include "core/ZqvBaseModel.h"

class PCMPassengerModel : public ZqvBaseModel {
    QV_FIELDS(PCMPassengerModel, (Text, name), (Text, type), (Text, certType), (Text, certNo), (Text, sex), (Text, id))
};
