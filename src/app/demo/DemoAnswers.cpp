#include "app/demo/DemoAnswers.h"

namespace demo {

pf::Value Request::fixtureOrSuccess() const {
    auto reply = fixture();
    return reply && reply->isDict() ? *reply : pf::Value::makeDict({{"result", okResult()}});
}

std::optional<Reply> otherMemberRefusal(const Request& r, const char* key) {
    if (r.field(key) == r.field("bi.mi")) return std::nullopt;
    return Reply{200, envelope(kOtherMemberCode, kOtherMemberText)};
}

const Answer* AnswerTable::find(const std::string& path) const {
    auto it = answers_.find(path);
    return it == answers_.end() ? nullptr : &it->second;
}

void AnswerTable::registerAll() {
    addAccountAnswers(*this);
    addOrderAnswers(*this);
    addFlightAnswers(*this);
    addListAnswers(*this);
    addCommunityAnswers(*this);
    addHotelAnswers(*this);
    addMessageAnswers(*this);
    addChatAnswers(*this);
    addChannelAnswers(*this);
    addLotteryAnswers(*this);
    addDrawPeopleAnswers(*this);
    addTrendAnswers(*this);
    addQuestionDetailAnswers(*this);
    addCompanionAnswers(*this);
    addFeedbackAnswers(*this);
    addPointsAnswers(*this);
    addFriendAnswers(*this);
    addRedEnvelopeAnswers(*this);
    addPointsRecordAnswers(*this);
    addPersonalAnswers(*this);
    addMemberHomeAnswers(*this);
    addWelfareAnswers(*this);
    // Every figure an answer reads or changes is of now, whatever the path: a screen that shows the
    // member's points or vouchers shows the same as every other at the same moment.
    for (auto& [path, answer] : answers_) {
        answer = [own = std::move(answer)](const Request& r) {
            settleOrders(r);
            return own(r);
        };
    }
}

}  // namespace demo
