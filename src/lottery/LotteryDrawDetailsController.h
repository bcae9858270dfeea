#pragma once
// LotteryDrawDetailsController: the detail of a treasure draw made when all its participations are
// taken (type "0") or at a set time (type "1"), made with the plain initialiser; the opener sets
// the draw (gameId) and the state it knows (status). Beside what every draw detail does
// (LotteryDetailScreen), the participations still open limit the count of a type "0" draw, and a
// top-up paid from this screen marks it (isbackFromchongzhi): from then on every balance reply
// sets the count to the most participations the balance buys.
#include <string>

#include "lottery/LotteryDetailScreen.h"

class LotteryDrawDetailsController : public LotteryDetailScreen {
public:
    LotteryDrawDetailsController() : LotteryDetailScreen(Kind::Count) {}

    void setIsbackFromchongzhi(bool value) { isbackFromchongzhi_ = value; }

    std::string typeName() const override { return "LotteryDrawDetailsController"; }

protected:
    void backFromTopUp() override { setIsbackFromchongzhi(true); }
    void balanceTaken() override;

private:
    bool isbackFromchongzhi_ = false;
};
