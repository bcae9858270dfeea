#pragma once
// LotteryOtherPersonViewController: another member's lottery records ("TA的抽奖记录"), opened from
// a draw's honour roll, its participations or its winner: the member (`model`: id, name, mobile,
// avatar) in the header, then the records of the game (`gameTypes`, 0 treasure, 1 happy) as the
// member's own records show them, opening on "进行中" whatever `isSel` says. When the member is
// the one logged in the rows speak to him ("您参与人次", "追加"); for anyone else they read
// "参与人次" and "跟买". A first page the service refuses keeps the records shown; both tabs stay
// free while a page loads. A member without an id has nothing to ask for: the game's empty page.
#include <memory>

#include "lottery/LotteryRecordsScreen.h"

class LotteryHistoryModel;
class LotteryOtherPersonHead;

class LotteryOtherPersonViewController : public LotteryRecordsScreen {
public:
    LotteryOtherPersonViewController()
        : LotteryRecordsScreen({.title = "TA的抽奖记录", .otherMember = true, .top = 80, .titleHeight = 45}) {}

    void setIsSel(bool isSel) { isSel_ = isSel; }
    void setModel(std::shared_ptr<LotteryHistoryModel> model) { model_ = std::move(model); }
    void setGameTypes(long gameTypes) { gameTypes_ = gameTypes; }

    std::string typeName() const override { return "LotteryOtherPersonViewController"; }

protected:
    long game() const override { return gameTypes_; }
    std::string memberId() const override;
    bool showsSelf() const override;
    void buildHeader() override;
    void openFirstTab() override;

private:
    std::shared_ptr<LotteryHistoryModel> model_;
    long gameTypes_ = 0;
    bool isSel_ = false;
    std::shared_ptr<LotteryOtherPersonHead> myheadview_;
};
