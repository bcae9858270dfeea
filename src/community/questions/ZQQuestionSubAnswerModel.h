#pragma once
// ZQQuestionSubAnswerModel: one comment under an answer ("aw/anAnList", and the `awList` of an
// answer): a comment on the answer itself (`answerType` "1") or a reply to another comment under
// the same answer ("2"). The composer builds one on the device after a reply is saved.
//
// answerDate() is the display time of the stored time and userName() the display name (both
// below, shared with the answer record); the stored texts are answerDateText and userName_.
#include <optional>
#include <string>

#include "core/ZqvBaseModel.h"

namespace AnswerDisplay {
// The display time of a stored "yyyy-MM-dd HH:mm:ss" time read at `now` (seconds since 1970):
// the same day "刚刚" under a minute (and for a time later that day), "%ld分钟前" under an hour,
// "%ld小时前" after; another day or year its date "yyyy-MM-dd"; nothing when it does not parse.
std::optional<std::string> displayTime(const std::string& stored, double now);
// The display time read now (the platform clock).
std::optional<std::string> displayTime(const std::string& stored);
// The name as stored (an empty one included); when none is stored (absent or null), the mobile
// number with its 4th to 7th characters replaced by "****"; nothing when neither is stored.
std::optional<std::string> displayName(const pf::Value& storedName, const std::string& mobile);
}  // namespace AnswerDisplay

class ZQQuestionSubAnswerModel : public ZqvBaseModel {
    QV_FIELDS(ZQQuestionSubAnswerModel,
              (Text, questionId),
              (Text, answerId),
              (Text, answerContent),
              (Text, answerDate_),
              (Text, answerFrontId),
              (Raw, userName_),
              (Text, headportrait),
              (Text, memberId),
              (Text, mobile),
              (Text, anMemberId),
              (Text, anUserName),
              (Text, answerType),
              (Text, anMobile),
              (Text, isAnswer),
              (Text, isNews))

public:
    std::optional<std::string> answerDate() const { return AnswerDisplay::displayTime(answerDate_); }
    std::optional<std::string> userName() const { return AnswerDisplay::displayName(userName_, mobile); }
    void setUserName(const std::string& name) { userName_ = pf::Value(name); }
    // The text the comment row shows and measures: the content for a comment on the answer
    // (`answerType` "1"); otherwise "回复" + the name replied to (its member id when no name came)
    // + ":" + the content.
    bool isReplyToComment() const { return answerType != "1"; }
    std::string repliedName() const { return anUserName.empty() ? anMemberId : anUserName; }
    std::string bodyText() const;
};
