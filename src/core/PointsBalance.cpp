#include "core/PointsBalance.h"

#include "core/Amounts.h"
#include "core/DisplayHelpers.h"
#include "core/GlobalUtils+Member.h"
#include "core/ServiceReply.h"
#include "platform/foundation/UserDefaults.h"

namespace PointsBalance {

long topUpForShortfall(long shortfall) {
    constexpr long kStep = 500;
    if (shortfall <= kStep) return kStep;
    return (shortfall + kStep - 1) / kStep * kStep;
}

std::string shown(const pf::Value& value) {
    // Only a text or a number is a balance (a flag is no "1"); it shows as the service wrote it.
    if (!value.isString() && !value.isInt() && !value.isDouble()) return "0";
    return DisplayHelpers::zeroIfNullText(value);
}

std::string shownKept() { return shown(pf::Value(GlobalUtils::getTotalScore())); }

bool isBalance(const std::string& text) {
    return !text.empty() && Amounts::integerPart(DisplayHelpers::zeroIfNullText(pf::Value(text))).has_value();
}

bool keep(const ServiceReply& reply) {
    if (!reply.accepted()) return false;
    const pf::Value& balance = reply.data["usable_score"];
    // Only a balance that is an amount as shown() reads it (its null markers as 0) is kept: a flag
    // is no "1", and "-5000" or "1e39" is none.
    if (!isBalance(Amounts::sentText(balance))) return false;
    auto& defaults = pf::UserDefaults::standard();
    defaults.setString(GlobalUtils::kTotalScoreKey, balance.toString());
    defaults.synchronize();
    return true;
}

}  // namespace PointsBalance
