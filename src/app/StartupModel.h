#pragma once
// StartupModel: the first item of the start-up reply ("common/startup" data): the New-Year
// campaign (its address, theme and picture), the next start picture and the home background.
#include "core/ZqvBaseModel.h"

class StartupModel : public ZqvBaseModel {
    QV_FIELDS(StartupModel,
              (Text, gotoUrl),
              (Text, activityTheme),
              (Text, newyearImg),
              (Text, startImg),
              (Text, bgImgUrl))
};
