#pragma once
// The requests of the community's questions (see core/PCMNWE.h). Lists carry their rows in
// `data` itself; the companion search in `root` inside `data`.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/PCMNWE.h"
#include "community/ZQQuestionAnswerListModel.h"
#include "core/ZqvQuestionListModel.h"

namespace pf {
class Image;
}

namespace PCMNWE {

// "qa/questionList" with `type` "2" and `toPage`: every member's questions, a page. The page's
// questions are made off the main thread: an accepted reply's `mappedAs<Questions>()`.
using Questions = std::vector<std::shared_ptr<ZqvQuestionListModel>>;
Request questionList(long page, Handler handler);
// "qa/questionList" with `questions.questionTitle`, `type` "2" and `toPage`: questions found by
// their title.
Request searchQuestions(const std::string& keyword, long page, Handler handler);
// "tripmate/searchMate" with `keyword` (when one is given), `toPage` and `pageSize` "10":
// companion posts found (the square's page without a keyword); `data`.`root` lists them.
Request searchMates(const std::optional<std::string>& keyword, long page, Handler handler);
Request searchMates(const std::optional<std::string>& keyword, long page, ZqvNetAPIClient::Mapper mapper,
                    Handler handler);

// A member's lists: the first batch without a page, a later batch with `toPage`.
// "qa/questionList" with `memberId`, `type` "1" (and `toPage`): the questions asked.
Request memberQuestions(const std::string& memberId, std::optional<long> page, Handler handler);
// "aw/searchAnswers" with (`toPage` and) `memberId`: the answers given.
Request memberAnswers(const std::string& memberId, std::optional<long> page, Handler handler);
// "fc/searchFoucus" with (`toPage` and) `memberId`: the questions followed.
Request memberFollows(const std::string& memberId, std::optional<long> page, Handler handler);

// "dt/uploadPictures": the pictures as one multipart upload (parts "files", no fields); `data` is
// the list of their addresses, in order.
Request uploadPictures(const std::vector<std::shared_ptr<pf::Image>>& images, Handler handler);
// "qa/saveQuestioins": a new question, or an edit of the member's own (with `qtId`).
Request saveQuestion(const pf::Value& fields, Handler handler);

}  // namespace PCMNWE

namespace PCMNWE {

// The question detail. "qa/getQuestionsById" {`qtId`}: one question in `data`.
Request questionById(const std::string& qtId, Handler handler);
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
// "aw/saveAnswers": an answer to a question; "aw/saveAnswersAnswer": a reply to an answer or a
// comment (`data`.`answerId` the new reply's id). The fields are the composer's.
Request saveAnswer(const pf::Value& fields, Handler handler);
Request saveReply(const pf::Value& fields, Handler handler);
// "report/createReport" {`memberId`, `content`, `type`, `targetId`}.
Request createReport(const pf::Value& fields, Handler handler);

}  // namespace PCMNWE
