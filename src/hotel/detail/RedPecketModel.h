#pragma once
// RedPecketModel: one coupon of "staffWelfare/QueryCouponRules" (an element of `data`) that the
// member may apply to a hotel order.
//
//   coupontype    "1" 满减 (`couponamount` yuan off from a spend of `fullsubtract` yuan),
//                 "2" 折扣 (`couponamount` is the share of the price paid: 0.85 pays 85 %),
//                 "3" 代金券 (`couponamount` yuan off).
//   The title of a 满减 coupon shows its two amounts as the service wrote them ("满300.999减20",
//   "满-300减30"); a voucher's amount is read by its integer value (Amounts::integerValue), a
//   discount's share by `share`. A minimum spend counts its integer value too, as a figure to
//   reach (Amounts::requiredValue): one below zero or without digits asks no spend, one past the
//   ceiling is reached by no price.
//   couponno      the code under which the order names the coupon.
//   is_required   "1": the booking form marks the coupon chosen on arrival.
//   endtime       kept with every "/" replaced by "-" (fromCouponElement, setEndtime).
// `isSelected` is the booking form's: the coupon is taken for the order.
#include <memory>
#include <optional>
#include <string>

#include "core/Amounts.h"
#include "core/ZqvBaseModel.h"

class RedPecketModel : public ZqvBaseModel {
    QV_FIELDS(RedPecketModel,
              (Text, id),
              (Text, couponno),
              (Text, staffcoupon_id),
              (Text, memberid),
              (Text, coupontype),
              (AmountText, couponamount),
              (Text, starttime),
              (Text, endtime),
              (AmountText, fullsubtract),
              (Text, orderType),
              (Text, is_usable),
              (Text, is_required),
              (Text, createtime),
              (Flag, isSelected),
              (Int, index))

public:
    // A coupon of the reply: the element read by key, its end time with "-" for "/"; nullptr for
    // an element that is not a dictionary.
    static std::shared_ptr<RedPecketModel> fromCouponElement(const pf::Value& element);
    void setEndtime(const std::string& value);

    // What the coupon row shows, by the integer value of `coupontype`: 3 "代金券(抵%li元)" (the
    // integer value of the amount written out, "0" below zero, past the ceiling every digit:
    // Amounts::shownIntegerValue), 2 "打%.2f折" (the share × 10 in
    // single precision, 0 when it is no share), 1 "满%@减%@" (the two texts as they came); "" for
    // any other type.
    std::string title() const;
    // The share of the price a discount coupon leaves to pay: the float value of `couponamount`
    // (" 0.85", "0.85折", "8.5e-1" and ".85" are 0.85) when it is above 0 and at most 1, in
    // millionths, exactly as written (Amounts::realUnits; what lies past the sixth decimal
    // dropped); nothing otherwise.
    std::optional<long> shareMillionths() const;
    std::optional<double> share() const;
    bool isRequired() const { return is_required == "1"; }
};
