#pragma once
// PCMAccountScoreModel: the member's account on the points service ("score/queryScore" data, and
// the `accountScore` of the member profile). usable_score is what the application calls the balance
// and consumers_limit the member's consumption limit, both kept as sent (AmountText: a text or a
// number by its decimal text; anything else as "").
#include "core/Amounts.h"
#include "core/ZqvBaseModel.h"

class PCMAccountScoreModel : public ZqvBaseModel {
    QV_FIELDS(PCMAccountScoreModel,
              (Text, memb_no),
              (Text, memberId),
              (Text, total_score),
              (AmountText, usable_score),
              (AmountText, consumers_limit),
              (Text, score_grade))
};
