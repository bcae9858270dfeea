#include "community/questions/ZQQuestionSubAnswerModel.h"

#include "core/DateEx.h"
#include "core/DisplayHelpers.h"
#include "platform/foundation/Clock.h"
#include "platform/foundation/DateFormatter.h"
#include "platform/foundation/Strings.h"

std::optional<std::string> AnswerDisplay::displayTime(const std::string& stored, double now) {
    const auto t = pf::DateFormatter::parse(stored, "yyyy-MM-dd HH:mm:ss");
    if (!t) return std::nullopt;
    if (!DateEx::isThisYearWithTargetDate(now, *t) || !DateEx::isTodayWithTargetDate(now, *t)) {
        return pf::DateFormatter::format(*t, "yyyy-MM-dd");
    }
    if (*t + 60 > now) return std::string("刚刚");
    const long elapsed = long(now - *t);
    if (*t + 3600 > now) return pf::format("%ld分钟前", elapsed / 60);
    return pf::format("%ld小时前", elapsed / 3600);
}

std::optional<std::string> AnswerDisplay::displayTime(const std::string& stored) {
    return displayTime(stored, pf::Clock::now());
}

std::optional<std::string> AnswerDisplay::displayName(const pf::Value& storedName, const std::string& mobile) {
    if (!storedName.isAbsent() && !storedName.isNull()) return storedName.toString();
    if (mobile.empty()) return std::nullopt;
    return DisplayHelpers::maskedMobile(mobile);
}

std::string ZQQuestionSubAnswerModel::bodyText() const {
    if (!isReplyToComment()) return answerContent;
    return pf::format("回复%s:%s", repliedName().c_str(), answerContent.c_str());
}
