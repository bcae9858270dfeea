// The community's questions: every member's questions (the fixture's, with the questions the demo
// member asked since standing first, and the member's changes to them), a keyword search over
// their titles, a member's own questions, the member's answers and follows, picture uploads and
// the saving of a question (new, or a change of the member's own: another member's is refused).
#include <algorithm>

#include "app/demo/DemoFacts.h"
#include "app/demo/DemoAnswers.h"
#include "app/demo/DemoMember.h"
#include "platform/foundation/Strings.h"

namespace demo {

using pf::Value;

namespace {

constexpr const char* kCommunitySection = "community";
constexpr const char* kQuestionListPath = "qa/questionList";
constexpr long kQuestionsPerPage = 15;
constexpr const char* kPictureBase = "http://127.0.0.1:9/qa/uploads/";
constexpr const char* kNotOwnCode = "1003";
constexpr const char* kNotOwnText = "只能修改自己的问题";
constexpr const char* kNoQuestionText = "问题不存在";

}  // namespace

// Every question, newest first: what the member asked here, then the fixture's, each with the
// member's changes over it.
Value communityQuestions(const Request& r) {
    const Value& kept = r.state.section(kCommunitySection);
    Value all = Value::makeArray();
    for (const auto& q : kept["asked"].arr()) all.push(q);
    if (auto fixture = r.fixtures.read(kQuestionListPath)) {
        for (const auto& q : (*fixture)["data"].arr()) {
            const Value& changed = kept["changed"][q["qtId"].toString()];
            all.push(changed.isDict() ? changed : q);
        }
    }
    return all;
}

void keepQuestionChange(const Request& r, const Value& changed) {
    Value& kept = r.state.section(kCommunitySection);
    const std::string qtId = changed["qtId"].toString();
    Value::Array& asked = kept.dict()["asked"].arr();
    auto own = std::find_if(asked.begin(), asked.end(), [&](const Value& q) { return q["qtId"].toString() == qtId; });
    if (own != asked.end()) {
        *own = changed;
    } else {
        kept.dict()["changed"].set(qtId, changed);
    }
}

namespace {

std::optional<Reply> questionList(const Request& r) {
    const Value all = communityQuestions(r);
    const std::string keyword = r.field("questions.questionTitle");
    const std::string memberId = r.field("memberId");
    Value rows = Value::makeArray();
    for (const auto& q : all.arr()) {
        if (r.field("type") == "1" && q["memberId"].toString() != memberId) continue;
        if (!keyword.empty() && !pf::contains(q["questionTitle"].toString(), keyword)) continue;
        rows.push(q);
    }
    return Reply{200, Value::makeDict({{"result", okResult()}, {"data", pageOf(rows, r.field("toPage"), kQuestionsPerPage)}}).toJson()};
}

// The member's answers and follows: the fixture's rows, a page at a time.
std::optional<Reply> pagedRows(const Request& r) {
    auto fixture = r.fixture();
    if (!fixture) return std::nullopt;
    Value reply = *fixture;
    reply.set("data", pageOf((*fixture)["data"], r.field("toPage"), kQuestionsPerPage));
    return Reply{200, accepted(std::move(reply))};
}

// One new address a picture sent.
std::optional<Reply> uploadPictures(const Request& r) {
    Value& kept = r.state.section(kCommunitySection);
    const long count = wholeNumber(r.field(kFileCountField)).value_or(0);
    long next = kept["pictures"].isInt() ? long(kept["pictures"].toInt()) : 0;
    Value addresses = Value::makeArray();
    for (long i = 0; i < count; ++i) addresses.push(pf::format("%spicture-%ld.jpg", kPictureBase, ++next));
    kept.set("pictures", next);
    return Reply{200, Value::makeDict({{"result", okResult()}, {"data", addresses}}).toJson()};
}

Value photosOf(const std::string& pictures) {
    Value list = Value::makeArray();
    if (pictures.empty()) return list;
    for (const auto& address : pf::components(pictures, ",")) list.push(Value::makeDict({{"bigpicPath", address}}));
    return list;
}

std::optional<Reply> saveQuestion(const Request& r) {
    Value& kept = r.state.section(kCommunitySection);
    const std::string member = r.field("bi.mi");
    const std::string qtId = r.field("qtId");
    if (!qtId.empty()) {
        // A change: only of the member's own question.
        const Value all = communityQuestions(r);
        auto it = std::find_if(all.arr().begin(), all.arr().end(), [&](const Value& q) { return q["qtId"].toString() == qtId; });
        if (it == all.arr().end()) return Reply{200, envelope(Facts::kNoOrderCode, kNoQuestionText)};
        if ((*it)["memberId"].toString() != member) return Reply{200, envelope(kNotOwnCode, kNotOwnText)};
        Value changed = *it;
        changed.set("questionTitle", r.field("questions.questionTitle"));
        changed.set("questionContent", r.field("questions.questionContent"));
        changed.set("location", r.field("questions.location"));
        changed.set("pcList", photosOf(r.field("pictures")));
        keepQuestionChange(r, changed);
        return Reply{200, envelope("1000", "修改成功")};
    }
    // A new question; a reward is taken from the member's points.
    const std::string reward = r.field("questions.xsScore");
    if (!reward.empty()) {
        auto points = wholeNumber(reward);
        if (!points || !member::spendPoints(r.state, *points, "问答悬赏")) {
            return Reply{200, envelope(Facts::kShortCode, Facts::kShortText)};
        }
    }
    const long number = kept["asked"].size() + 1;
    Value question = Value::makeDict({{"qtId", pf::format("DQ%03ld", number)},
                                      {"memberId", member},
                                      {"questionTitle", r.field("questions.questionTitle")},
                                      {"questionContent", r.field("questions.questionContent")},
                                      {"location", r.field("questions.location")},
                                      {"createDate", nowText()},
                                      {"userName", "体验会员"},
                                      {"mobile", Facts::kDemoMobile},
                                      {"answerNums", "0"},
                                      {"focusNums", "0"},
                                      {"state", "1"},
                                      {"topState", "0"},
                                      {"pcList", photosOf(r.field("pictures"))}});
    if (!reward.empty()) question.set("xsScore", reward);
    Value::Array& asked = kept.dict()["asked"].arr();
    asked.insert(asked.begin(), question);
    return std::nullopt;  // the fixture's "发布成功"
}

}  // namespace

void addCommunityAnswers(AnswerTable& table) {
    table.add(kQuestionListPath, questionList);
    table.add("aw/searchAnswers", pagedRows);
    table.add("fc/searchFoucus", pagedRows);
    table.add("dt/uploadPictures", uploadPictures);
    table.add("qa/saveQuestioins", saveQuestion);
}

}  // namespace demo
