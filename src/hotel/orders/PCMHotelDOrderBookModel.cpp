#include "hotel/orders/PCMHotelDOrderBookModel.h"

#include "core/Amounts.h"

std::string PCMHotelDOrderBookModel::statusText(const std::string& code) {
    switch (Amounts::leadingInteger(code)) {
        case 1: return "未支付";
        case 2: return "已支付";
        case 3: return "已取消";
        case 4: return "处理\n退订中";
        case 5: return "已退订";
        case 6: return "待确认";
        case 7: return "已确认";
        case 8: return "订单异常";
        default: return "";
    }
}
