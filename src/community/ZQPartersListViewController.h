#pragma once
// ZQPartersListViewController: a member's companion posts, made with the plain initialiser;
// isMyPartner shows the logged-in member's own ("我的约伴": launched, applied, liked). The travel
// companions subsystem fills in the page.
#include "base/BaseViewController.h"

class ZQPartersListViewController : public BaseViewController {
public:
    void viewDidLoad() override;
    void setIsMyPartner(bool value) { isMyPartner_ = value; }
    bool isMyPartner() const { return isMyPartner_; }
    std::string typeName() const override { return "ZQPartersListViewController"; }

private:
    bool isMyPartner_ = false;
};
