#include "orders/PassengerFacts.h"

#include "core/orders/PCMFlightOrderModel.h"
#include "platform/foundation/Strings.h"

namespace PassengerFacts {

std::string certHideWithString(const std::string& certNo, const std::string& certType) {
    if (certType != "1") return certNo;
    constexpr const char* kStars = "**********";
    const size_t length = pf::utf16Length(certNo);
    if (length <= 8) return kStars;
    return pf::substringTo(certNo, 4) + kStars + pf::substringFrom(certNo, length - 4);
}

bool ticketNumber(const PCMFlightOrderModel& order, const std::string& certNo, std::string& pnr) {
    bool found = false;
    for (const auto& ticket : order.flightTktNums) {
        if (ticket && ticket->passengerCode == certNo) {
            pnr = ticket->pnr;
            found = true;
        }
    }
    return found;
}

std::string refundStateText(const std::string& status) {
    if (status == "3") return "(退票中)";
    if (status == "4") return "(退票成功)";
    if (status == "5") return "(退票失败)";
    if (status == "6") return "(退款中)";
    if (status == "7") return "(已退款)";
    return "";
}

bool refundTime(const PCMFlightOrderModel& order, const std::string& certNo, std::string& time) {
    const pf::Value& entries = order.cancelResult["cancelData"];
    if (!entries.isDict()) return false;
    bool found = false;
    const int count = int(entries.dict().size());
    for (int n = 0; n < count; ++n) {
        const pf::Value& entry = entries[certNo + "||" + std::to_string(n)];
        if (entry.isNil()) continue;
        time = entry["createTime"].isString() ? entry["createTime"].asString() : entry["createTime"].toString();
        found = true;
    }
    return found;
}

}  // namespace PassengerFacts
