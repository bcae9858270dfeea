#pragma once
// LotteryDrawViewController: the lottery hall, made with the plain initialiser; gametype selects
// the game (0, the default, treasure draws; 1 happy draws). The lottery subsystem fills in the
// page.
#include <string>

#include "base/BaseViewController.h"

class LotteryDrawViewController : public BaseViewController {
public:
    void viewDidLoad() override;
    void setGametype(long type) { gametype_ = type; }
    long gametype() const { return gametype_; }
    std::string typeName() const override { return "LotteryDrawViewController"; }

private:
    long gametype_ = 0;
};
