#pragma once
// DrawStateModel: the state of one draw ("stob/searchGameDetail" and
// "scoreGame/searchScoreGameDetail" data), which the draw's detail opens with.
#include "core/ZqvBaseModel.h"

class DrawStateModel : public ZqvBaseModel {
    QV_FIELDS(DrawStateModel,
              (Int, status))
};
