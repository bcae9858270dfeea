#pragma once
// ZQAssessGetModel: one appraisal a member received for a travel-companion post
// ("tripmate/listAppraises", and the `appraises` of a completed post): `memberId` is the member
// who gave it, `score` 1 good, 0 middling, -1 bad.
#include <string>

#include "core/ZqvBaseModel.h"

class ZQAssessGetModel : public ZqvBaseModel {
    QV_FIELDS(ZQAssessGetModel,
              (Int, appraiseId),
              (Int, mateId),
              (Text, memberId),
              (Text, name),
              (Text, mobile),
              (Text, headUrl),
              (Text, sex),
              (Int, age),
              (Text, content),
              (Int, score),
              (Text, createTime))
};
