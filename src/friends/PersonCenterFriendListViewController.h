#pragma once
// PersonCenterFriendListViewController: a member's follows and fans, made with the plain
// initialiser; isShow opens it on the follows list (NO, the default: the fans list), memberId names
// the member whose lists are shown (none: the logged-in member's own). The friends subsystem fills
// in the page.
#include <string>

#include "base/BaseViewController.h"

class PersonCenterFriendListViewController : public BaseViewController {
public:
    void viewDidLoad() override;
    void setIsShow(bool value) { isShow_ = value; }
    bool isShow() const { return isShow_; }
    void setMemberId(const std::string& value) { memberId_ = value; }
    const std::string& memberId() const { return memberId_; }
    std::string typeName() const override { return "PersonCenterFriendListViewController"; }

private:
    bool isShow_ = false;
    std::string memberId_;
};
