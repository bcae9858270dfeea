#pragma once
// MoneyDetailMessage: the fare detail of a flight order over the whole window, under the heading
// "票价明细": the adult and child fares ("成人票价：" / "儿童票价：" "￥<fare>*<count>"), the
// airport fund "民航发展基金：" "￥50*<adults>" (totalPerson − childrenNum, shown even when 0),
// the insurance "保险费用：" "￥30*<totalPerson>" when the order is not on the "51BOOK" channel and
// its first passenger is insured, the voucher "代金券：" "-￥%@" and the points "积分抵现：" "-￥%lu"
// when above 0, and last "支付金额:" "￥<waitPayAmount>" as it is paid, by its integer value
// ("1867.60" shows 1867), with its title beside its amount. When the lines as they read do not add
// up to that amount, what they leave out is named above it (widgets/FeeLines.h, its charges
// staying as they are): the order's staff cut (the `fullsubtract` of the staff coupon of its
// `couponList`) when what is left out holds it, "员工特权：" "-￥20"; each whole yuan still left out
// as "其他优惠：" "-￥1" ("其他费用：" "￥1" when more is paid); what is less than a yuan as "零头："
// "-￥0.60". Nothing is named when a line cannot be read or the amount paid is no plain decimal. A
// fare shows as the service wrote it, whatever it holds ("510.555", "-88.5"). The counts read as
// their integer value as they are (Amounts::leadingInteger: " 2人" is 2, "-1" -1), the adults of the
// fund shown whole however long they are. A voucher or points cut counts its integer value (Amounts::integerValue:
// "20abc" a voucher shown as it came, "1e39" points of 1; below zero or past the ceiling none), and
// an amount paid past the ceiling shows as the service wrote it, any other that is no plain decimal
// as a missing one.
//
// Fares: without children the adult fare is the first fare; with children the adult fare is the
// fare of the last adult passenger and the child fare that of the last passenger of another type.
// A tap anywhere closes the detail.
#include <memory>
#include <string>
#include <vector>

#include "orders/AmountSheet.h"

class PCMFlightOrderModel;

class MoneyDetailMessage : public AmountSheet {
public:
    static std::shared_ptr<MoneyDetailMessage> create();
    MoneyDetailMessage();

    // The passengers' fares, one per passenger in order; handed over before the order.
    void setArrayM(std::vector<std::string> fares) { arrayM_ = std::move(fares); }
    // Keeps the order and lays out its lines.
    void setDataSource(std::shared_ptr<PCMFlightOrderModel> order);

    std::string typeName() const override { return "MoneyDetailMessage"; }

private:
    std::vector<std::string> arrayM_;
    std::shared_ptr<PCMFlightOrderModel> dataSource_;
};
