#include "orders/MoneyDetailMessage.h"

#include <utility>

#include "core/Amounts.h"
#include "core/orders/PCMFlightOrderModel.h"
#include "core/IntegerTexts.h"
#include "orders/OrderViewKit.h"
#include "widgets/FeeLines.h"

namespace {

std::string at(const std::vector<std::string>& fares, size_t index) {
    return index < fares.size() ? fares[index] : std::string();
}

}  // namespace

std::shared_ptr<MoneyDetailMessage> MoneyDetailMessage::create() {
    auto sheet = std::make_shared<MoneyDetailMessage>();
    wireTap(sheet);
    return sheet;
}

MoneyDetailMessage::MoneyDetailMessage() : AmountSheet({.bigTitle = "票价明细", .totalTitle = "支付金额:"}) {}

void MoneyDetailMessage::setDataSource(std::shared_ptr<PCMFlightOrderModel> order) {
    dataSource_ = std::move(order);
    if (!dataSource_) return;
    const PCMFlightOrderModel& o = *dataSource_;

    const pf::Rect heading = addLableWithTitle("票价明细", "", {0, 0, 0, 100});
    addRuleUnder(heading);

    std::string adultFare, childFare;
    if (Amounts::leadingInteger(o.childrenNum) <= 0) {
        adultFare = at(arrayM_, 0);
    } else {
        for (size_t i = 0; i < o.flightPassengers.size(); ++i) {
            const auto& passenger = o.flightPassengers[i];
            if (passenger && passenger->passagerType == "ADULT") {
                adultFare = at(arrayM_, i);
            } else {
                childFare = at(arrayM_, i);
            }
        }
    }

    FeeLines lines;
    if (Amounts::leadingInteger(o.adultNum) > 0) lines.add("成人票价：", "￥" + adultFare + "*" + o.adultNum);
    if (Amounts::leadingInteger(o.childrenNum) > 0) lines.add("儿童票价：", "￥" + childFare + "*" + o.childrenNum);
    const std::string adults =
        IntegerTexts::difference(Amounts::integerText(o.totalPerson), Amounts::integerText(o.childrenNum));
    lines.add("民航发展基金：", "￥50*" + adults);
    const bool firstInsured = !o.flightPassengers.empty() && o.flightPassengers.front() &&
                              o.flightPassengers.front()->isInsure == "1";
    if (o.channelType != "51BOOK" && firstInsured) lines.add("保险费用：", "￥30*" + o.totalPerson);
    if (Amounts::integerValue(o.couponAmount) > 0) lines.add("代金券：", "-￥" + o.couponAmount);
    if (Amounts::integerValue(o.pointsDeduction) > 0) {
        lines.add("积分抵现：", "-￥" + std::to_string(Amounts::integerValue(o.pointsDeduction)));
    }
    // What the lines leave out of the amount paid is named below them, titled as they are: the
    // order's staff cut, then what they cannot itemise.
    if (const auto paid = Amounts::integerPart(o.waitPayAmount)) {
        const size_t own = lines.titles.size();
        lines = heldToWhatIsPaid(std::move(lines),
                                 {.paid = *paid, .orderTotal = "", .staffCut = o.staffCut(), .chargesStay = true});
        for (size_t i = own; i < lines.titles.size(); ++i) lines.titles[i] += "：";
    }
    pf::Rect line = heading;
    for (size_t i = 0; i < lines.titles.size(); ++i) line = addLableWithTitle(lines.titles[i], lines.contents[i], line);
    // The amount paid as it is paid, by its integer value; one that is no plain decimal shows as a
    // missing one.
    addLableWithTitle("支付金额:", "￥" + Amounts::shownAsPaid(o.waitPayAmount, ""), line);
}
