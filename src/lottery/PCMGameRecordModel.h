#pragma once
// PCMGameRecordModel: a draw of the two points games the member joined, as "stob/searchMyGame"
// lists it: when (`createDate`, shown as it comes), the game (`isScore`: "0" treasure draws, "1"
// happy draws), the draw's name and its state (`selectStatus`: 0 drawn, 1 not yet, 2 won; a number
// or a numeric text).
#include "core/ZqvBaseModel.h"

class PCMGameRecordModel : public ZqvBaseModel {
    QV_FIELDS(PCMGameRecordModel,
              (Text, createDate),
              (Text, isScore),
              (Text, gameName),
              (Text, selectStatus))
};
