#pragma once
// ZQAssessModel: a fellow traveller whom the logged-in member may appraise for a completed
// travel-companion post ("tripmate/myAppliantsAppraises"), with the appraisal once given
// (`isAppraised` 1, `appraiseScore` 1 good, 0 middling, -1 bad, `appraiseContent`).
#include <string>

#include "core/ZqvBaseModel.h"

class ZQAssessModel : public ZqvBaseModel {
    QV_FIELDS(ZQAssessModel,
              (Int, mateId),
              (Text, memberId),
              (Text, name),
              (Text, mobile),
              (Text, headUrl),
              (Text, sex),
              (Int, age),
              (Text, applyContent),
              (Int, isAppraised),
              (Int, appraiseScore),
              (Text, appraiseContent),
              (Text, createTime))
};
