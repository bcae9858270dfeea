#include "community/PCMNWE+Community.h"

#include "core/AppSettings.h"
#include "platform/foundation/Strings.h"

namespace {

PCMNWE::Request postCommunity(const char* path, const pf::Value& fields, PCMNWE::Handler handler) {
    return ZqvNetAPIClient::postRequestWithUrl(AppSettings::shared().mainBase() + path, fields, std::move(handler));
}

std::string pageText(long page) { return pf::format("%ld", page); }

// A member's list: `memberId` and the page when one is asked for.
pf::Value memberFields(const std::string& memberId, std::optional<long> page) {
    pf::Value fields = pf::Value::makeDict({{"memberId", memberId}});
    if (page) fields.set("toPage", pageText(*page));
    return fields;
}

}  // namespace

PCMNWE::Request PCMNWE::questionList(long page, Handler handler) {
    return ZqvNetAPIClient::postRequestWithUrl(
        AppSettings::shared().mainBase() + "qa/questionList",
        pf::Value::makeDict({{"type", "2"}, {"toPage", pageText(page)}}),
        ZqvNetAPIClient::mapping<Questions>(
            // `data` built whole: the tab reads the page's length from it.
            [](ReplyData& data) { return ZqvQuestionListModel::arrayOfModelsFromDictionaries(data.value()); }),
        std::move(handler));
}

PCMNWE::Request PCMNWE::searchQuestions(const std::string& keyword, long page, Handler handler) {
    return postCommunity("qa/questionList",
                         pf::Value::makeDict({{"questions.questionTitle", keyword}, {"type", "2"}, {"toPage", pageText(page)}}),
                         std::move(handler));
}

PCMNWE::Request PCMNWE::searchMates(const std::optional<std::string>& keyword, long page, Handler handler) {
    return searchMates(keyword, page, nullptr, std::move(handler));
}

PCMNWE::Request PCMNWE::searchMates(const std::optional<std::string>& keyword, long page, ZqvNetAPIClient::Mapper mapper,
                                    Handler handler) {
    pf::Value fields = pf::Value::makeDict();
    if (keyword) fields.set("keyword", *keyword);
    fields.set("toPage", pageText(page));
    fields.set("pageSize", "10");
    return ZqvNetAPIClient::postRequestWithUrl(AppSettings::shared().mainBase() + "tripmate/searchMate", fields,
                                               std::move(mapper), std::move(handler));
}

PCMNWE::Request PCMNWE::memberQuestions(const std::string& memberId, std::optional<long> page, Handler handler) {
    pf::Value fields = memberFields(memberId, page);
    fields.set("type", "1");
    return postCommunity("qa/questionList", fields, std::move(handler));
}

PCMNWE::Request PCMNWE::memberAnswers(const std::string& memberId, std::optional<long> page, Handler handler) {
    return postCommunity("aw/searchAnswers", memberFields(memberId, page), std::move(handler));
}

PCMNWE::Request PCMNWE::memberFollows(const std::string& memberId, std::optional<long> page, Handler handler) {
    return postCommunity("fc/searchFoucus", memberFields(memberId, page), std::move(handler));
}

PCMNWE::Request PCMNWE::uploadPictures(const std::vector<std::shared_ptr<pf::Image>>& images, Handler handler) {
    return ZqvNetAPIClient::postImagesRequestWithUrl(AppSettings::shared().mainBase() + "dt/uploadPictures", pf::Value(),
                                                     images, "files", std::move(handler));
}

PCMNWE::Request PCMNWE::saveQuestion(const pf::Value& fields, Handler handler) {
    return postCommunity("qa/saveQuestioins", fields, std::move(handler));
}

namespace {

// A field that is sent only when it has a value.
void setPresent(pf::Value& fields, const char* key, const std::string& value) {
    if (!value.empty()) fields.set(key, value);
}

}  // namespace

PCMNWE::Request PCMNWE::questionById(const std::string& qtId, Handler handler) {
    pf::Value fields = pf::Value::makeDict();
    setPresent(fields, "qtId", qtId);
    return postCommunity("qa/getQuestionsById", fields, std::move(handler));
}

PCMNWE::Request PCMNWE::answersList(const std::string& qtId, const std::string& memberId, std::optional<long> page,
                                    Handler handler) {
    pf::Value fields = pf::Value::makeDict({{"memberId", memberId}});
    setPresent(fields, "qtId", qtId);
    if (page) fields.set("toPage", pageText(*page));
    return ZqvNetAPIClient::postRequestWithUrl(
        AppSettings::shared().mainBase() + "aw/answersList", fields,
        ZqvNetAPIClient::mapping<Answers>(
            [](ReplyData& data) { return ZQQuestionAnswerListModel::arrayOfModelsFromDictionaries(data.value()); }),
        std::move(handler));
}

PCMNWE::Request PCMNWE::addUpvote(const std::string& qtId, const std::string& answerId, const std::string& state,
                                  Handler handler) {
    return postCommunity("up/addUpvote",
                         pf::Value::makeDict({{"qtId", qtId}, {"answerId", answerId}, {"upvoteState", state}}),
                         std::move(handler));
}

PCMNWE::Request PCMNWE::focusQuestion(const std::string& qtId, const std::string& askerId, Handler handler) {
    return postCommunity("fc/focusQuestion", pf::Value::makeDict({{"qtId", qtId}, {"fmemberId", askerId}}),
                         std::move(handler));
}

PCMNWE::Request PCMNWE::cancelFocus(const std::string& qtId, const std::string& askerId, Handler handler) {
    return postCommunity("fc/cancelFocus", pf::Value::makeDict({{"qtId", qtId}, {"fmemberId", askerId}}),
                         std::move(handler));
}

PCMNWE::Request PCMNWE::deleteAnswer(const std::string& answerId, Handler handler) {
    return postCommunity("aw/deleteAnswer", pf::Value::makeDict({{"answerId", answerId}}), std::move(handler));
}

PCMNWE::Request PCMNWE::closeQuestion(const std::string& qtId, Handler handler) {
    return postCommunity("qa/updateState", pf::Value::makeDict({{"qtId", qtId}}), std::move(handler));
}

PCMNWE::Request PCMNWE::chooseBestAnswer(const std::string& answerId, const std::string& memberId, Handler handler) {
    return postCommunity("aw/updateAnswer", pf::Value::makeDict({{"answerId", answerId}, {"memberId", memberId}}),
                         std::move(handler));
}

PCMNWE::Request PCMNWE::answerComments(const std::string& answerId, long page, Handler handler) {
    return ZqvNetAPIClient::postRequestWithUrl(
        AppSettings::shared().mainBase() + "aw/anAnList",
        pf::Value::makeDict({{"answerId", answerId}, {"toPage", pageText(page)}}),
        ZqvNetAPIClient::mapping<Comments>(
            [](ReplyData& data) { return ZQQuestionSubAnswerModel::arrayOfModelsFromDictionaries(data.value()); }),
        std::move(handler));
}

PCMNWE::Request PCMNWE::saveAnswer(const pf::Value& fields, Handler handler) {
    return postCommunity("aw/saveAnswers", fields, std::move(handler));
}

PCMNWE::Request PCMNWE::saveReply(const pf::Value& fields, Handler handler) {
    return postCommunity("aw/saveAnswersAnswer", fields, std::move(handler));
}

PCMNWE::Request PCMNWE::createReport(const pf::Value& fields, Handler handler) {
    return postCommunity("report/createReport", fields, std::move(handler));
}
