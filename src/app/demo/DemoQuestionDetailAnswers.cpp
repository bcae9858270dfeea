// The question details: a question by its id, its answers three a page (the fixture's answers
// for every question, with what the member answered, voted, chose and deleted), the comments of
// an answer ten a page, up-votes, follows, answers and replies, the best answer, closing a
// question and reports. The services check who acts: a mismatching `memberId` is refused, only
// the asker chooses the best answer or closes a question, and only the author deletes an answer
// or a comment.
#include <algorithm>

#include "app/demo/DemoFacts.h"
#include "app/demo/DemoAnswers.h"
#include "platform/foundation/Strings.h"

namespace demo {

using pf::Value;

namespace {

constexpr const char* kDetailSection = "questionDetail";
constexpr long kAnswersPerPage = 3;
constexpr long kCommentsPerPage = 10;
constexpr const char* kDemoName = "体验会员";
constexpr const char* kFirstFixtureAnswer = "A1";
constexpr const char* kNotAllowedCode = "2003";
constexpr const char* kNotAllowedText = "无权操作";
constexpr const char* kMissingCode = "1003";
constexpr const char* kMissingText = "记录不存在";

std::optional<Reply> refuse(const char* code, const char* text) { return Reply{200, envelope(code, text)}; }
std::optional<Reply> ok(Value data = Value::makeDict()) {
    return Reply{200, Value::makeDict({{"result", okResult()}, {"data", std::move(data)}}).toJson()};
}

std::optional<Value> questionById(const Request& r, const std::string& qtId) {
    const Value all = communityQuestions(r);
    for (const auto& q : all.arr()) {
        if (q["qtId"].toString() == qtId) return q;
    }
    return std::nullopt;
}

// A question's answers, made from the fixture's the first time they are asked for.
Value::Array& answersOf(const Request& r, const std::string& qtId) {
    Value& kept = r.state.section(kDetailSection);
    Value& byQuestion = kept.dict()["answers"];
    if (!byQuestion.dict().contains(qtId)) {
        Value answers = Value::makeArray();
        if (auto fixture = r.fixtures.read("aw/answersList")) {
            for (Value a : (*fixture)["data"].arr()) {
                a.set("template", a["answerId"]);
                a.set("answerId", qtId + "-" + a["answerId"].toString());
                a.set("questionId", qtId);
                answers.push(a);
            }
        }
        byQuestion.set(qtId, answers);
    }
    return byQuestion.dict()[qtId].arr();
}

// An answer's comments, made from the fixture's for the first fixture answer.
Value::Array& commentsOf(const Request& r, const Value& answer) {
    Value& byAnswer = r.state.section(kDetailSection).dict()["comments"];
    const std::string answerId = answer["answerId"].toString();
    if (!byAnswer.dict().contains(answerId)) {
        Value comments = Value::makeArray();
        auto fixture = r.fixtures.read("aw/anAnList");
        if (fixture && answer["template"].toString() == kFirstFixtureAnswer) {
            for (Value c : (*fixture)["data"].arr()) {
                c.set("answerId", answerId + "-" + c["answerId"].toString());
                c.set("answerFrontId", c["answerId"]);
                c.set("questionId", answer["questionId"]);
                comments.push(c);
            }
        }
        byAnswer.set(answerId, comments);
    }
    return byAnswer.dict()[answerId].arr();
}

// The answer of `answerId` among the questions whose answers were made, or nullptr.
Value* findAnswer(const Request& r, const std::string& answerId) {
    for (auto& [qtId, answers] : r.state.section(kDetailSection).dict()["answers"].dict()) {
        for (auto& a : answers.arr()) {
            if (a["answerId"].toString() == answerId) return &a;
        }
    }
    return nullptr;
}

std::optional<Reply> getQuestion(const Request& r) {
    auto q = questionById(r, r.field("qtId"));
    if (!q) return refuse(kMissingCode, kMissingText);
    const Value& kept = r.state.section(kDetailSection);
    q->set("focusState", kept["follows"][r.field("qtId") + "|" + r.field("bi.mi")].toBool() ? "1" : "0");
    q->set("answerNums", pf::format("%zu", answersOf(r, r.field("qtId")).size()));
    return ok(*q);
}

std::optional<Reply> answersList(const Request& r) {
    const std::string qtId = r.field("qtId");
    const std::string best = r.state.section(kDetailSection)["best"][qtId].toString();
    const std::string member = r.field("bi.mi");
    Value rows = Value::makeArray();
    const Value::Array answers = answersOf(r, qtId);
    for (Value a : answers) {
        a.set("awList", Value(Value::Array(commentsOf(r, a))));
        a.set("answerNums", pf::format("%zu", answers.size()));
        a.set("bestAnswer", a["answerId"].toString() == best ? 1 : 0);
        const Value& vote = r.state.section(kDetailSection)["votes"][a["answerId"].toString() + "|" + member];
        if (!vote.isAbsent()) a.set("upvoteState", vote);
        a.remove("template");
        rows.push(a);
    }
    return ok(pageOf(rows, r.field("toPage"), kAnswersPerPage));
}

std::optional<Reply> commentsList(const Request& r) {
    Value* answer = findAnswer(r, r.field("answerId"));
    if (!answer) return ok(Value::makeArray());
    return ok(pageOf(Value(Value::Array(commentsOf(r, *answer))), r.field("toPage"), kCommentsPerPage));
}

std::optional<Reply> upvote(const Request& r) {
    Value* answer = findAnswer(r, r.field("answerId"));
    if (!answer) return refuse(kMissingCode, kMissingText);
    const std::string state = r.field("upvoteState") == "1" ? "1" : "0";
    const long count = wholeNumber((*answer)["upvoteNums"].toString()).value_or(0) + (state == "1" ? 1 : -1);
    answer->set("upvoteNums", pf::format("%ld", std::max(0L, count)));
    r.state.section(kDetailSection).dict()["votes"].set(r.field("answerId") + "|" + r.field("bi.mi"), state);
    return ok();
}

std::optional<Reply> follow(const Request& r, bool on) {
    if (!questionById(r, r.field("qtId"))) return refuse(kMissingCode, kMissingText);
    r.state.section(kDetailSection).dict()["follows"].set(r.field("qtId") + "|" + r.field("bi.mi"), on);
    return std::nullopt;
}

std::optional<Reply> saveAnswer(const Request& r) {
    const std::string member = r.field("bi.mi");
    if (r.field("memberId") != member) return refuse(kOtherMemberCode, kOtherMemberText);
    const std::string qtId = r.field("qtId");
    if (!questionById(r, qtId)) return refuse(kMissingCode, kMissingText);
    Value::Array& answers = answersOf(r, qtId);
    Value& kept = r.state.section(kDetailSection);
    const long number = (kept["saved"].isInt() ? long(kept["saved"].toInt()) : 0) + 1;
    kept.set("saved", number);
    answers.insert(answers.begin(), Value::makeDict({{"answerId", pf::format("%s-D%ld", qtId.c_str(), number)},
                                                     {"questionId", qtId},
                                                     {"answerContent", r.field("answers.answerContent")},
                                                     {"answerDate", nowText()},
                                                     {"userName", kDemoName},
                                                     {"mobile", Facts::kDemoMobile},
                                                     {"memberId", member},
                                                     {"upvoteNums", "0"},
                                                     {"upvoteState", "0"}}));
    return std::nullopt;  // the fixture's `data` 1
}

// The name of `memberId` among an answer and its comments ("" when none carries it).
std::string nameAmong(const Value& answer, const Value::Array& comments, const std::string& memberId) {
    if (answer["memberId"].toString() == memberId) return answer["userName"].toString();
    for (const auto& c : comments) {
        if (c["memberId"].toString() == memberId) return c["userName"].toString();
    }
    return {};
}

std::optional<Reply> saveReply(const Request& r) {
    Value* answer = findAnswer(r, r.field("answerId"));
    if (!answer) return refuse(kMissingCode, kMissingText);
    Value::Array& comments = commentsOf(r, *answer);
    Value& kept = r.state.section(kDetailSection);
    const long number = (kept["saved"].isInt() ? long(kept["saved"].toInt()) : 0) + 1;
    kept.set("saved", number);
    const std::string id = pf::format("%s-R%ld", r.field("answerId").c_str(), number);
    const std::string repliedTo = r.field("answers.anMemberId");
    Value comment = Value::makeDict({{"answerId", id},
                                     {"answerFrontId", id},
                                     {"questionId", (*answer)["questionId"]},
                                     {"answerContent", r.field("answers.answerContent")},
                                     {"answerDate", nowText()},
                                     {"userName", kDemoName},
                                     {"memberId", r.field("bi.mi")},
                                     {"answerType", r.field("answerType") == "1" ? "1" : "2"},
                                     {"anMemberId", repliedTo},
                                     {"anUserName", nameAmong(*answer, comments, repliedTo)}});
    comments.insert(comments.begin(), comment);
    return ok(Value::makeDict({{"answerId", id}}));
}

// The question an answer belongs to, when its answers were made.
std::optional<Value> questionOfAnswer(const Request& r, const std::string& answerId) {
    Value* answer = findAnswer(r, answerId);
    if (!answer) return std::nullopt;
    return questionById(r, (*answer)["questionId"].toString());
}

std::optional<Reply> chooseBest(const Request& r) {
    const std::string member = r.field("bi.mi");
    auto question = questionOfAnswer(r, r.field("answerId"));
    if (!question) return refuse(kMissingCode, kMissingText);
    if (r.field("memberId") != member || (*question)["memberId"].toString() != member) {
        return refuse(kNotAllowedCode, kNotAllowedText);
    }
    r.state.section(kDetailSection).dict()["best"].set((*question)["qtId"].toString(), r.field("answerId"));
    question->set("existBestAnswer", "1");
    keepQuestionChange(r, *question);
    return std::nullopt;
}

std::optional<Reply> deleteAnswer(const Request& r) {
    const std::string id = r.field("answerId");
    const std::string member = r.field("bi.mi");
    for (auto& [qtId, answers] : r.state.section(kDetailSection).dict()["answers"].dict()) {
        Value::Array& list = answers.arr();
        for (auto it = list.begin(); it != list.end(); ++it) {
            if ((*it)["answerId"].toString() != id) continue;
            if ((*it)["memberId"].toString() != member) return refuse(kNotAllowedCode, kNotAllowedText);
            list.erase(it);
            return std::nullopt;
        }
    }
    for (auto& [answerId, comments] : r.state.section(kDetailSection).dict()["comments"].dict()) {
        Value::Array& list = comments.arr();
        for (auto it = list.begin(); it != list.end(); ++it) {
            if ((*it)["answerId"].toString() != id) continue;
            if ((*it)["memberId"].toString() != member) return refuse(kNotAllowedCode, kNotAllowedText);
            list.erase(it);
            return std::nullopt;
        }
    }
    return refuse(kMissingCode, kMissingText);
}

std::optional<Reply> closeQuestion(const Request& r) {
    auto question = questionById(r, r.field("qtId"));
    if (!question) return refuse(kMissingCode, kMissingText);
    if ((*question)["memberId"].toString() != r.field("bi.mi")) return refuse(kNotAllowedCode, kNotAllowedText);
    question->set("state", "0");
    keepQuestionChange(r, *question);
    return std::nullopt;
}

std::optional<Reply> report(const Request& r) {
    if (r.field("memberId") != r.field("bi.mi")) return refuse(kOtherMemberCode, kOtherMemberText);
    return std::nullopt;
}

}  // namespace

void addQuestionDetailAnswers(AnswerTable& table) {
    table.add("qa/getQuestionsById", getQuestion);
    table.add("aw/answersList", answersList);
    table.add("aw/anAnList", commentsList);
    table.add("up/addUpvote", upvote);
    table.add("fc/focusQuestion", [](const Request& r) { return follow(r, true); });
    table.add("fc/cancelFocus", [](const Request& r) { return follow(r, false); });
    table.add("aw/saveAnswers", saveAnswer);
    table.add("aw/saveAnswersAnswer", saveReply);
    table.add("aw/updateAnswer", chooseBest);
    table.add("aw/deleteAnswer", deleteAnswer);
    table.add("qa/updateState", closeQuestion);
    table.add("report/createReport", report);
}

}  // namespace demo
