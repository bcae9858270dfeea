#pragma once
// The demo member's balances, read and changed by the answers of several concerns: the points
// (DemoService::kStartPoints at first) and the wallet's cash in fen (the `bamances` of the wallet
// fixture at first).
#include "app/demo/DemoAnswers.h"

namespace demo::member {

long points(State& state);
void setPoints(State& state, long points);
// Takes `count` points off; false (and nothing taken) when the member has fewer.
bool spendPoints(State& state, long count);

long walletFen(const Request& request);
void setWalletFen(State& state, long fen);

}  // namespace demo::member
