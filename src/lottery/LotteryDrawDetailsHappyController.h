#pragma once
// LotteryDrawDetailsHappyController: the detail of a points happy draw, made and set like the
// treasure draw's detail (gameId, status). The lottery subsystem fills in the page.
#include <string>

#include "base/BaseViewController.h"

class LotteryDrawDetailsHappyController : public BaseViewController {
public:
    void viewDidLoad() override;
    void setGameId(const std::string& id) { gameId_ = id; }
    const std::string& gameId() const { return gameId_; }
    void setStatus(long status) { status_ = status; }
    long status() const { return status_; }
    std::string typeName() const override { return "LotteryDrawDetailsHappyController"; }

private:
    std::string gameId_;
    long status_ = 0;
};
