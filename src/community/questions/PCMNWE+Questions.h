#pragma once
// The requests of the community's questions (see core/PCMNWE.h). Lists carry their rows in
// `data` itself.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "community/questions/ZQQuestionAnswerListModel.h"
#include "core/PCMNWE.h"
#include "core/ZqvQuestionListModel.h"

namespace PCMNWE {

// "qa/questionList" with `type` "2" and `toPage`: every member's questions, a page. The page's
// questions are made off the main thread: an accepted reply's `mappedAs<Questions>()`.
using Questions = std::vector<std::shared_ptr<ZqvQuestionListModel>>;
Request questionList(long page, Handler handler);
// "qa/questionList" with `questions.questionTitle`, `type` "2" and `toPage`: questions found by
// their title (`mappedAs<Questions>()`).
Request searchQuestions(const std::string& keyword, long page, Handler handler);

// A member's lists: the first batch without a page, a later batch with `toPage`.
// "qa/questionList" with `memberId`, `type` "1" (and `toPage`): the questions asked.
Request memberQuestions(const std::string& memberId, std::optional<long> page, Handler handler);
// "aw/searchAnswers" with (`toPage` and) `memberId`: the answers given.
Request memberAnswers(const std::string& memberId, std::optional<long> page, Handler handler);
// "fc/searchFoucus" with (`toPage` and) `memberId`: the questions followed.
Request memberFollows(const std::string& memberId, std::optional<long> page, Handler handler);

// A question as "qa/saveQuestioins" sends it: {`pictures` (the addresses joined with ",", left
// out without photos), `questions.questionTitle`, `questions.questionContent`, `qtId` (an edit of
// the member's own question), `questions.location` (the city tag), `questions.xsScore` (the
// reward's whole points)}.
struct QuestionToSave {
    std::vector<std::string> pictures;
    std::string questionTitle;
    std::string questionContent;
    std::optional<std::string> qtId;
    std::optional<std::string> location;
    std::optional<long> xsScore;
};
Request saveQuestion(const QuestionToSave& question, Handler handler);

}  // namespace PCMNWE

namespace PCMNWE {

// The question detail: the question itself is core/PCMNWE+QuestionDetail.h's questionById.
// "aw/answersList" {`qtId`, `memberId`, and `toPage` after the first page}: a page of answers
// in `data`; the first answer carries the question's `answerNums`. The answers are made off the
// main thread: an accepted reply's `mappedAs<Answers>()`.
using Answers = std::vector<std::shared_ptr<ZQQuestionAnswerListModel>>;
Request answersList(const std::string& qtId, const std::string& memberId, std::optional<long> page, Handler handler);
// "up/addUpvote" {`qtId`, `answerId`, `upvoteState`}: up-votes ("1") or takes back ("0").
Request addUpvote(const std::string& qtId, const std::string& answerId, const std::string& state, Handler handler);
// "fc/focusQuestion" / "fc/cancelFocus" {`qtId`, `fmemberId` (the asker)}.
Request focusQuestion(const std::string& qtId, const std::string& askerId, Handler handler);
Request cancelFocus(const std::string& qtId, const std::string& askerId, Handler handler);
// "aw/deleteAnswer" {`answerId`}: an answer or a comment.
Request deleteAnswer(const std::string& answerId, Handler handler);
// "qa/updateState" {`qtId`}: closes the asker's question.
Request closeQuestion(const std::string& qtId, Handler handler);
// "aw/updateAnswer" {`answerId`, `memberId`}: the asker's best answer.
Request chooseBestAnswer(const std::string& answerId, const std::string& memberId, Handler handler);
// "aw/anAnList" {`answerId`, `toPage`}: a page of comments under an answer (10 a full page),
// made off the main thread: `mappedAs<Comments>()`.
using Comments = std::vector<std::shared_ptr<ZQQuestionSubAnswerModel>>;
Request answerComments(const std::string& answerId, long page, Handler handler);

// An answer as "aw/saveAnswers" sends it: {`memberId`, `qtId`, `answers.answerContent`,
// `answers.anMemberId` (the asker)}; the ids are left out when empty.
struct AnswerToSave {
    std::string memberId;
    std::string qtId;
    std::string answerContent;
    std::string askerId;
};
// What an accepted answer earned: the service's `data` whose integer value is 1 (a number or a
// text) means points for the answerer.
struct SavedAnswer {
    bool earnedPoints = false;
};
// "aw/saveAnswers": an accepted reply's `mappedAs<SavedAnswer>()`.
Request saveAnswer(const AnswerToSave& answer, Handler handler);

// A reply as "aw/saveAnswersAnswer" sends it: {`qtId`, `answerId` (the answer replied to or
// under), `answers.answerContent`, `answers.anMemberId` and `frontContent` (the author and text
// replied to), `answerType` ("1" to an answer, "2" to a comment)}; the values other than the text
// and the type are left out when empty.
struct ReplyToSave {
    std::string qtId;
    std::string answerId;
    std::string answerContent;
    std::string anMemberId;
    bool toComment = false;
    std::string frontContent;
};
// The new reply: `data`.`answerId`.
struct SavedReply {
    std::string answerId;
};
// "aw/saveAnswersAnswer": an accepted reply's `mappedAs<SavedReply>()`.
Request saveReply(const ReplyToSave& reply, Handler handler);

}  // namespace PCMNWE
