#pragma once
// ZQCommunityListViewController: a member's questions, answers and followed questions, made with
// the plain initialiser; isMyCommunity shows the logged-in member's own lists ("我的提问",
// "我的回答", "我的关注"). The questions subsystem fills in the page.
#include "base/BaseViewController.h"

class ZQCommunityListViewController : public BaseViewController {
public:
    void viewDidLoad() override;
    void setIsMyCommunity(bool value) { isMyCommunity_ = value; }
    bool isMyCommunity() const { return isMyCommunity_; }
    std::string typeName() const override { return "ZQCommunityListViewController"; }

private:
    bool isMyCommunity_ = false;
};
