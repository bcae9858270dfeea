#pragma once
// LotteryDrawDetailsHappyController: the detail of a points happy draw, made and set like the
// treasure draw's detail (gameId, status). Beside what every draw detail does (LotteryDetailScreen):
// a draw of one join a member (`isOnlyOnce` "0") shows "每用户仅限参与1次" in place of the count
// and, once the member has joined, the disabled "已参与"; no honour roll, no share, no reload on
// the return to the foreground.
#include <string>

#include "lottery/LotteryDetailScreen.h"

class LotteryDrawDetailsHappyController : public LotteryDetailScreen {
public:
    LotteryDrawDetailsHappyController() : LotteryDetailScreen(Kind::Happy) {}
    std::string typeName() const override { return "LotteryDrawDetailsHappyController"; }
};
