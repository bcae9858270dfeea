#include "core/orders/PCMFlightOrderModel.h"

bool PCMFlightOrderModel::is51Book() const { return channelType == "51BOOK"; }

std::string PCMFlightOrderModel::customOrderStatus() const {
    switch (Amounts::leadingInteger(orderStatus)) {
        case 1: return "待支付";
        case 2: return "出票中";
        case 3: return "已出票";
        case 4: return "退票中";
        case 5: return "部分退票";
        case 6: return "退票失败";
        case 8: return "已取消";
        case 9: return "已删除";
        case 10: return "申请变更";
        case 11: return "变更成功";
        case 12: return "变更失败";
        case 13: return "已完成";
        case 21: return "退款中";
        case 22: return "已退款";
        default: return "无";
    }
}

std::shared_ptr<PCMCancelDataModel> PCMFlightOrderModel::cancelEntry(const std::string& certNo, int index) const {
    return PCMCancelDataModel::fromDictionary(cancelResult["cancelData"][certNo + "||" + std::to_string(index)]);
}

std::shared_ptr<FlightEmplayerFullCutModel> PCMFlightOrderModel::staffCoupon() const {
    std::shared_ptr<FlightEmplayerFullCutModel> found;
    for (const auto& coupon : couponList) {
        if (coupon && coupon->coupontype == "1") found = coupon;
    }
    return found;
}

long PCMFlightOrderModel::staffCut() const {
    const auto coupon = staffCoupon();
    return coupon ? Amounts::integerValue(coupon->fullsubtract) : 0;
}
