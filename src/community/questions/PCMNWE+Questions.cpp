#include "community/questions/PCMNWE+Questions.h"

#include "core/Amounts.h"
#include "core/AppSettings.h"
#include "platform/foundation/Strings.h"

namespace {

PCMNWE::Request postQuestions(const char* path, const pf::Value& fields, PCMNWE::Handler handler) {
    return ZqvNetAPIClient::postRequestWithUrl(AppSettings::shared().mainBase() + path, fields, std::move(handler));
}

std::string pageText(long page) { return pf::format("%ld", page); }

// A member's list: `memberId` and the page when one is asked for.
pf::Value memberFields(const std::string& memberId, std::optional<long> page) {
    pf::Value fields = pf::Value::makeDict({{"memberId", memberId}});
    if (page) fields.set("toPage", pageText(*page));
    return fields;
}

// A field that is sent only when it has a value.
void setPresent(pf::Value& fields, const char* key, const std::string& value) {
    if (!value.empty()) fields.set(key, value);
}

ZqvNetAPIClient::Mapper questionRows() {
    // `data` built whole: the questions tab reads the page's length from it.
    return ZqvNetAPIClient::mapping<PCMNWE::Questions>(
        [](ReplyData& data) { return ZqvQuestionListModel::arrayOfModelsFromDictionaries(data.value()); });
}

}  // namespace

PCMNWE::Request PCMNWE::questionList(long page, Handler handler) {
    return ZqvNetAPIClient::postRequestWithUrl(AppSettings::shared().mainBase() + "qa/questionList",
                                               pf::Value::makeDict({{"type", "2"}, {"toPage", pageText(page)}}),
                                               questionRows(), std::move(handler));
}

PCMNWE::Request PCMNWE::searchQuestions(const std::string& keyword, long page, Handler handler) {
    return ZqvNetAPIClient::postRequestWithUrl(
        AppSettings::shared().mainBase() + "qa/questionList",
        pf::Value::makeDict({{"questions.questionTitle", keyword}, {"type", "2"}, {"toPage", pageText(page)}}),
        questionRows(), std::move(handler));
}

PCMNWE::Request PCMNWE::memberQuestions(const std::string& memberId, std::optional<long> page, Handler handler) {
    pf::Value fields = memberFields(memberId, page);
    fields.set("type", "1");
    return postQuestions("qa/questionList", fields, std::move(handler));
}

PCMNWE::Request PCMNWE::memberAnswers(const std::string& memberId, std::optional<long> page, Handler handler) {
    return postQuestions("aw/searchAnswers", memberFields(memberId, page), std::move(handler));
}

PCMNWE::Request PCMNWE::memberFollows(const std::string& memberId, std::optional<long> page, Handler handler) {
    return postQuestions("fc/searchFoucus", memberFields(memberId, page), std::move(handler));
}

PCMNWE::Request PCMNWE::saveQuestion(const QuestionToSave& question, Handler handler) {
    pf::Value fields = pf::Value::makeDict();
    if (!question.pictures.empty()) fields.set("pictures", pf::join(question.pictures, ","));
    fields.set("questions.questionTitle", question.questionTitle);
    fields.set("questions.questionContent", question.questionContent);
    if (question.qtId) fields.set("qtId", *question.qtId);
    if (question.location) fields.set("questions.location", *question.location);
    if (question.xsScore) fields.set("questions.xsScore", pf::format("%ld", *question.xsScore));
    return postQuestions("qa/saveQuestioins", fields, std::move(handler));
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
    return postQuestions("up/addUpvote",
                         pf::Value::makeDict({{"qtId", qtId}, {"answerId", answerId}, {"upvoteState", state}}),
                         std::move(handler));
}

PCMNWE::Request PCMNWE::focusQuestion(const std::string& qtId, const std::string& askerId, Handler handler) {
    return postQuestions("fc/focusQuestion", pf::Value::makeDict({{"qtId", qtId}, {"fmemberId", askerId}}),
                         std::move(handler));
}

PCMNWE::Request PCMNWE::cancelFocus(const std::string& qtId, const std::string& askerId, Handler handler) {
    return postQuestions("fc/cancelFocus", pf::Value::makeDict({{"qtId", qtId}, {"fmemberId", askerId}}),
                         std::move(handler));
}

PCMNWE::Request PCMNWE::deleteAnswer(const std::string& answerId, Handler handler) {
    return postQuestions("aw/deleteAnswer", pf::Value::makeDict({{"answerId", answerId}}), std::move(handler));
}

PCMNWE::Request PCMNWE::closeQuestion(const std::string& qtId, Handler handler) {
    return postQuestions("qa/updateState", pf::Value::makeDict({{"qtId", qtId}}), std::move(handler));
}

PCMNWE::Request PCMNWE::chooseBestAnswer(const std::string& answerId, const std::string& memberId, Handler handler) {
    return postQuestions("aw/updateAnswer", pf::Value::makeDict({{"answerId", answerId}, {"memberId", memberId}}),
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

PCMNWE::Request PCMNWE::saveAnswer(const AnswerToSave& answer, Handler handler) {
    pf::Value fields = pf::Value::makeDict({{"memberId", answer.memberId}});
    setPresent(fields, "qtId", answer.qtId);
    fields.set("answers.answerContent", answer.answerContent);
    setPresent(fields, "answers.anMemberId", answer.askerId);
    return ZqvNetAPIClient::postRequestWithUrl(
        AppSettings::shared().mainBase() + "aw/saveAnswers", fields,
        ZqvNetAPIClient::mapping<SavedAnswer>([](ReplyData& data) {
            return SavedAnswer{Amounts::leadingInteger(Amounts::sentText(data.value())) == 1};
        }),
        std::move(handler));
}

PCMNWE::Request PCMNWE::saveReply(const ReplyToSave& reply, Handler handler) {
    pf::Value fields = pf::Value::makeDict();
    setPresent(fields, "qtId", reply.qtId);
    setPresent(fields, "answerId", reply.answerId);
    fields.set("answers.answerContent", reply.answerContent);
    setPresent(fields, "answers.anMemberId", reply.anMemberId);
    fields.set("answerType", reply.toComment ? "2" : "1");
    setPresent(fields, "frontContent", reply.frontContent);
    return ZqvNetAPIClient::postRequestWithUrl(
        AppSettings::shared().mainBase() + "aw/saveAnswersAnswer", fields,
        ZqvNetAPIClient::mapping<SavedReply>([](ReplyData& data) { return SavedReply{data.value()["answerId"].toString()}; }),
        std::move(handler));
}
