#pragma once
// The requests of the community's questions (see core/PCMNWE.h). Lists carry their rows in
// `data` itself; the companion search in `root` inside `data`.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/PCMNWE.h"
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
// "tripmate/searchMate" with `keyword`, `toPage` and `pageSize` "10": companion posts found.
Request searchMates(const std::string& keyword, long page, Handler handler);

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
