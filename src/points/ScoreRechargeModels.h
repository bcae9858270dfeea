#pragma once
// The records of the points top-up: a bonus rule of "score/giftScoreRule" (a single top-up in
// yuan and the points given with it) and a partner of "cardCoupon/SupplierimgList" whose points
// buy card coupons (its logo address and name).
#include "core/ZqvBaseModel.h"

class ScoreRecoIntroduceModel : public ZqvBaseModel {
    QV_FIELDS(ScoreRecoIntroduceModel, (Text, moneyMsg), (Text, scoreMsg))
};

class PartnerInfo : public ZqvBaseModel {
    QV_FIELDS(PartnerInfo, (Text, address), (Text, title), (Text, creationtime), (Text, type))
};
