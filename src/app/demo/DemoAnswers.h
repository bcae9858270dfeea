#pragma once
// The demo service's answers that are more than a fixture: one table from a path to the answer
// that makes its reply. Each concern keeps its answers in a file of its own
// (Demo<Concern>Answers.cpp) with one function that adds them to the table; registerAll() calls
// each of those functions. A path without an answer is answered from its fixture as it stands.
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/demo/DemoFixtures.h"
#include "app/demo/DemoReplies.h"
#include "app/demo/DemoState.h"

namespace demo {

// One request as an answer sees it. The state is locked while the answer runs.
struct Request {
    const std::string& path;
    const Fields& fields;
    const Fixtures& fixtures;
    State& state;
    // The service's own host ("http://127.0.0.1:PORT/"), for addresses on it.
    const std::string& root;

    std::string field(const char* key) const { return demo::field(fields, key); }
    // The path's own fixture, or nullopt.
    std::optional<pf::Value> fixture() const { return fixtures.read(path); }
    // The path's fixture when it is a dictionary, else a bare success to fill in.
    pf::Value fixtureOrSuccess() const;
};

struct Reply {
    int status = 200;
    std::string body;
};

// The refusal of a request whose field `key` names another member than its envelope (`bi.mi`);
// nullopt when it names the envelope's member.
std::optional<Reply> otherMemberRefusal(const Request& r, const char* key);

// The reply to a request; nullopt when the path's fixture answers it as it stands.
using Answer = std::function<std::optional<Reply>(const Request&)>;

class AnswerTable {
public:
    // Adding again replaces the earlier answer of that path.
    void add(const std::string& path, Answer answer) { answers_[path] = std::move(answer); }
    const Answer* find(const std::string& path) const;

    // Every concern's answers, each answering as of now: settleOrders runs before it.
    void registerAll();

private:
    std::map<std::string, Answer> answers_;
};

// The concerns, each in its own file.
void addAccountAnswers(AnswerTable& table);
void addOrderAnswers(AnswerTable& table);
void addFlightAnswers(AnswerTable& table);
void addListAnswers(AnswerTable& table);
void addCommunityAnswers(AnswerTable& table);
void addHotelAnswers(AnswerTable& table);
void addMessageAnswers(AnswerTable& table);
void addChatAnswers(AnswerTable& table);
void addChannelAnswers(AnswerTable& table);
void addTrendAnswers(AnswerTable& table);
void addQuestionDetailAnswers(AnswerTable& table);
void addCompanionAnswers(AnswerTable& table);
void addFeedbackAnswers(AnswerTable& table);
// After the order answers: the top-up's wallet debit and WeChat Pay go before them.
void addPointsAnswers(AnswerTable& table);
void addLotteryAnswers(AnswerTable& table);
void addDrawPeopleAnswers(AnswerTable& table);
void addFriendAnswers(AnswerTable& table);
void addRedEnvelopeAnswers(AnswerTable& table);
void addPointsRecordAnswers(AnswerTable& table);
// After the friend answers: the member summary with the profile the member changed.
void addPersonalAnswers(AnswerTable& table);
// After the chat answers: the own profile goes through theirs first.
void addMemberHomeAnswers(AnswerTable& table);
void addWelfareAnswers(AnswerTable& table);

// The community's questions as the lists show them (the member's own first, then the fixture's,
// each with the member's changes), and keeping a change of one of them.
pf::Value communityQuestions(const Request& r);
void keepQuestionChange(const Request& r, const pf::Value& changed);

// The staff flight coupons the member exchanged so far, oldest first ({"couponNo": …} each).
pf::Value staffCouponsIssued(State& state);

// The fixture's flight `flightNo` as it flies from `origin` (turned round when `origin` is its
// arrival), with its airline, airports, terminals and cabins; nil when there is none.
pf::Value scheduledFlight(const Fixtures& fixtures, const std::string& flightNo, const std::string& origin);
// The city of the airport `code` ("PEK" → "北京"), or "".
std::string cityOfAirport(const Fixtures& fixtures, const std::string& code);

// The orders of the book awaiting payment now.
long awaitingPayment(const Request& r);
// What time has changed of the order book by now, and so of the member: an order whose thirty
// minutes to pay are over is cancelled and gives back its points and voucher (nothing when the
// book was never read: the fixture's orders took none). Every answer runs it first.
void settleOrders(const Request& r);

// The member's vouchers that can be used now.
long usableVouchers(const Request& r);
// The refusal of an order that names the voucher `cardId` (its card id; "" names none) when the
// member holds no voucher of the kind `kind` ("1" flight, "2" hotel) by that id that can be used
// now (none, one of another kind, one used or expired), or nullopt.
std::optional<Reply> refusedVoucher(const Request& r, const std::string& kind, const std::string& cardId);
// The voucher `cardId` is spent on the order `order` ("" spends none): used from now on.
void spendVoucher(State& state, const std::string& cardId, const std::string& order);
// The vouchers spent on the order `order` can be used again (its cancel while awaiting payment).
void giveVouchersBack(State& state, const std::string& order);

// The member's follows and fans as their lists hold them now, and whether the member follows the
// member `id`.
long followsCount(const Request& r);
long fansCount(const Request& r);
bool followsMember(const Request& r, const std::string& id);

// The profile fixture of the member `id` ("snsindex/getIndexDetail/<id>"), or nullopt when there
// is none or `id` could name a path outside the fixtures.
std::optional<pf::Value> profileFixture(const Request& r, const std::string& id);

}  // namespace demo
