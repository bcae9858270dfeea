#pragma once
// The member's vouchers as "coupon/list.json" lists them (`data.root`): the binding
// (ZQCouponModel), the batch it came from (ZQRuleCanalEntityModel) and the kind of voucher
// (ZQEzyCouponModel).
#include "core/Amounts.h"
#include "core/ZqvBaseModel.h"

class ZQEzyCouponModel : public ZqvBaseModel {
    QV_FIELDS(ZQEzyCouponModel,
              (AmountText, discount),        // the face value in yuan, as sent
              (AmountText, moneyHightline),  // the order a threshold voucher needs, in yuan, as sent
              (Text, useType),         // "1" a threshold voucher, "2" usable at payment
              (Text, couponType),      // "1" flight, "2" hotel
              (Text, ticketMainTitle),
              (Text, ticketViceTitle),
              (Text, operaterCode),
              (Text, cardCreateType),
              (Text, gmtCreate),
              (Text, gmtUpdate),
              (Text, scope),
              (Text, type),
              (Text, name),
              (Text, status))
};

class ZQRuleCanalEntityModel : public ZqvBaseModel {
    QV_FIELDS(ZQRuleCanalEntityModel,
              (Int, id),
              (Text, status),
              (Text, couponUsedNumber),
              (Text, gmtCreate),
              (Text, bachNumber),
              (Text, canalCode),
              (Text, handleUsercode),
              (Text, couponNumber),
              (Text, flag),
              (Text, endeffectTime),  // "yyyy-MM-dd…": its first ten characters are shown
              (Record<ZQEzyCouponModel>, ezyCoupon))
};

class ZQCouponModel : public ZqvBaseModel {
    QV_FIELDS(ZQCouponModel,
              (Text, id),
              (Text, cardId),
              (Text, userCode),
              (Text, stringCode),  // the voucher's code
              (Text, isuse),       // "2" usable, "1" used, any other value expired
              (Text, isread),
              (Text, bindTime),
              (Text, gmtCreate),
              (Record<ZQRuleCanalEntityModel>, ezyCouponRuleCanalEntity))
};
