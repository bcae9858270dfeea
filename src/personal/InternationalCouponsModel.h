#pragma once
// InternationalCouponsModel: the member's international single-trip coupons
// ("staffWelfare/QueryInternational"): `count` still available (null: 0), `airticketamount` the
// points one costs (kept only when the service sent a text or a number), `listCouponEn` those
// already exchanged (null: none).
#include "core/Amounts.h"
#include "core/ExchangedCoupon.h"
#include "core/ZqvBaseModel.h"

class InternationalCouponsModel : public ZqvBaseModel {
    QV_FIELDS(InternationalCouponsModel, (Int, count), (AmountText, airticketamount),
              (RecordList<ExchangedCoupon>, listCouponEn))
};
