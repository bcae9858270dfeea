#pragma once
// ZQQuestionAnswerListModel: one answer of a question ("aw/answersList"), with the comments under
// it in `awList` (replaced by the comments screen after a deletion and by the composer after a
// reply). `bestAnswer` 1 marks the question's best answer; `upvoteState` "0" is not up-voted by
// the member, anything else (an absent state too) up-voted. answerDate() and userName() read as
// for a comment (ZQQuestionSubAnswerModel.h).
#include <memory>
#include <optional>
#include <string>

#include "community/questions/ZQQuestionSubAnswerModel.h"
#include "core/ZqvBaseModel.h"

class ZQQuestionAnswerListModel : public ZqvBaseModel {
    QV_FIELDS(ZQQuestionAnswerListModel,
              (Text, questionId),
              (Text, answerId),
              (Text, answerContent),
              (Text, answerDate_),
              (Raw, userName_),
              (Text, headportrait),
              (Text, memberId),
              (Text, mobile),
              (RecordList<ZQQuestionSubAnswerModel>, awList),
              (Text, upvoteNums),
              (Text, upvoteState),
              (Int, bestAnswer),
              (Text, answerFrontId),
              (Text, questionTitle),
              (Text, location),
              (Text, anMemberId),
              (Text, anUserName),
              (Text, anMobile),
              (Text, answerNums),
              (Text, newanswerNums),
              (Text, isAnswer),
              (Text, isNews))

public:
    std::optional<std::string> answerDate() const { return AnswerDisplay::displayTime(answerDate_); }
    std::optional<std::string> userName() const { return AnswerDisplay::displayName(userName_, mobile); }
    bool isBest() const { return bestAnswer == 1; }
};
