#include "orders/TuiPiaoDetailMessage.h"

#include "core/Amounts.h"
#include "core/orders/PCMFlightOrderModel.h"
#include "platform/foundation/Strings.h"

namespace {

// A sum by its float value in double precision, "%.1f", every digit of a large one written.
std::string yuan(const std::string& prefix, const std::string& value) {
    return pf::format("%s¥%.1f", prefix.c_str(), Amounts::realValue(value));
}

}  // namespace

std::shared_ptr<TuiPiaoDetailMessage> TuiPiaoDetailMessage::create() {
    auto sheet = std::make_shared<TuiPiaoDetailMessage>();
    wireTap(sheet);
    return sheet;
}

TuiPiaoDetailMessage::TuiPiaoDetailMessage()
    : AmountSheet({.bigTitle = "退款详情", .totalTitle = "退款金额:", .totalGap = 5, .measuredWithBlanks = true}) {}

void TuiPiaoDetailMessage::setBigModel(std::shared_ptr<PCMFlightOrderModel> order) {
    bigModel_ = std::move(order);
    static const PCMRefundTicketInfoModel kNone;
    const PCMRefundTicketInfoModel& info =
        bigModel_ && bigModel_->refundTicketInfo ? *bigModel_->refundTicketInfo : kNone;

    const pf::Rect heading = addLableWithTitle("退款详情", "", {0, 0, 0, 100});
    addRuleUnder(heading);
    pf::Rect line = addLableWithTitle("票价总额:", yuan("", info.totalAmout), heading);
    if (!info.insuranceAmount.empty() && info.insuranceAmount != "0") {
        line = addLableWithTitle("保险费用:", yuan("", info.insuranceAmount), line);
    }
    line = addLableWithTitle("退票费:", yuan("-", info.refundTicketFare), line);
    if (!info.couponAmount.empty() && info.couponAmount != "0.0") {
        line = addLableWithTitle("代金券:", yuan("-", info.couponAmount), line);
    }
    if (!info.refundTotalPoint.empty() && info.refundTotalPoint != "0.0") {
        line = addLableWithTitle("积分抵现:", yuan("-", info.refundTotalPoint), line);
    }
    addLableWithTitle("退款金额:", yuan("", info.refundTotalFare), line);
}
