#include "wallet/PCMAllFeedbackModel.h"

#include "core/DisplayHelpers.h"
#include "platform/foundation/DateFormatter.h"

std::string PCMAllFeedbackModel::createDay() const {
    pf::DateFormatter reader("yyyy-MM-dd HH:mm:ss");
    reader.setLocale("en_US");
    const auto created = reader.dateFromString(createDate);
    if (!created) return {};
    pf::DateFormatter day("yyyy-MM-dd");
    day.setLocale("en_US");
    return day.stringFromDate(*created);
}

std::optional<std::string> PCMAllFeedbackModel::authorLine() const {
    constexpr const char* kAuthor = "用户：";
    if (!userName.isAbsent()) return kAuthor + userName.toString();
    if (!mobile.isAbsent()) return kAuthor + DisplayHelpers::maskedMobile(mobile.toString());
    return std::nullopt;
}
