#pragma once
// InternationalCouponsModel: the member's international single-trip coupons
// ("staffWelfare/QueryInternational"): `count` still available (null: 0), `airticketamount` the
// points one costs, `listCouponEn` those already exchanged (null: none).
#include "core/ExchangedCoupon.h"
#include "core/ZqvBaseModel.h"

class InternationalCouponsModel : public ZqvBaseModel {
    QV_FIELDS(InternationalCouponsModel, (Int, count), (Text, airticketamount),
              (RecordList<ExchangedCoupon>, listCouponEn))
};
