#pragma once
// LotteryDrawDetailsController: the detail of a count-based treasure draw, made with the plain
// initialiser; the opener sets the draw (gameId, its product code) and the state the screen
// starts with (status). The lottery subsystem fills in the page.
#include <string>

#include "base/BaseViewController.h"

class LotteryDrawDetailsController : public BaseViewController {
public:
    void viewDidLoad() override;
    void setGameId(const std::string& id) { gameId_ = id; }
    const std::string& gameId() const { return gameId_; }
    void setStatus(long status) { status_ = status; }
    long status() const { return status_; }
    // Marks the return from a points top-up (the top-up opened for the draw tells it once paid).
    void setIsbackFromchongzhi(bool back) { isbackFromchongzhi_ = back; }
    bool isbackFromchongzhi() const { return isbackFromchongzhi_; }
    std::string typeName() const override { return "LotteryDrawDetailsController"; }

private:
    std::string gameId_;
    long status_ = 0;
    bool isbackFromchongzhi_ = false;
};
