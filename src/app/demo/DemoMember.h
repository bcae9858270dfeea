#pragma once
// The demo member's own figures, which the answers of several concerns read and change, each kept
// once (section "member") and answered from there on every path that shows it:
//   - the points (Facts::kStartPoints at first), every change of them listed as a points record
//     (the rows of "score/querymemList", dated when they happened);
//   - the wallet's cash in fen (the `bamances` of the wallet fixture at first) with its debits
//     (order, fen, time);
//   - the member's record (the `dataMember` of the summary fixture, with the profile the member
//     changed: name, e-mail, sex, birthday, address, relationship status, avatar; its level code
//     `mrgrade`), which the login, the summary and the home page answer, with the points and cash
//     of now;
//   - the medals the member holds (the fixture of "medal/listUserMedals"), which both medal walls
//     show.
#include "app/demo/DemoAnswers.h"

namespace demo::member {

// The member summary, whose fixture holds the member's record (`data`.`dataMember`).
inline constexpr const char* kSummaryPath = "member/queryMembCommonInfo";

long points(State& state);
void setPoints(State& state, long points);
// Takes `count` points off for `what` and lists it in the records; false (and nothing taken) when
// the member has fewer. Nothing is listed for 0.
bool spendPoints(State& state, long count, const std::string& what, const std::string& reference = {});
// Adds `count` points for `what` and lists it in the records.
void earnPoints(State& state, long count, const std::string& what, const std::string& reference = {});
// The records of the member's points made here, oldest first, as "score/querymemList" rows.
pf::Value pointsRecords(State& state);

long walletFen(const Request& request);
// The wallet's cash in yuan, exact to the fen: "5000.00".
std::string walletYuan(const Request& request);
// Takes `fen` off the wallet for `order` (a negative `fen` adds it), and notes the debit.
void debitWallet(const Request& request, long fen, const std::string& order);
// The wallet pays `order` what it is due (`dueFen`), for the sum sent (`totalMoney`, read by
// sumInFen): a sum that is none or 0, or below what is due, and a due that is none or 0, are
// refused "2001" "充值金额有误"; a due above the wallet "1002" "钱包余额不足". Otherwise the due is
// taken, whatever more was sent. The refusal (nothing taken), or nullopt once the due is taken.
std::optional<Reply> payFromWallet(const Request& request, std::optional<long> dueFen, const std::string& order);

// What the member changed of the record (name, email, sex, birthday, address, isSingle,
// headImgPath), by the record's keys.
pf::Value& profileChanges(State& state);
// The member's record as it stands (above), with `totalScore` the points and `totalAmount` the
// cash in yuan.
pf::Value record(const Request& request);
// The medals the member holds.
pf::Value medals(const Request& request);

}  // namespace demo::member
