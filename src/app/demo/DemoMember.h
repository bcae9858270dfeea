#pragma once
// The demo member's balances, read and changed by the answers of several concerns: the points
// (Facts::kStartPoints at first) and the wallet's cash in fen (the `bamances` of the wallet
// fixture at first) with its debits (`debits` of the section "member": order, fen, time).
#include "app/demo/DemoAnswers.h"

namespace demo::member {

long points(State& state);
void setPoints(State& state, long points);
// Takes `count` points off; false (and nothing taken) when the member has fewer.
bool spendPoints(State& state, long count);

long walletFen(const Request& request);
// Takes `fen` off the wallet (read with walletFen() first) for `order`, and notes the debit.
void debitWallet(State& state, long fen, const std::string& order);

}  // namespace demo::member
