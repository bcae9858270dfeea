#pragma once
// ZQTrendMyViewController: a member's photo posts; made with the plain initialiser and no member,
// it shows the logged-in member's own ("我的炫炫"). The trends subsystem fills in the page (which
// hides the navigation bar itself each time it is about to appear).
#include "base/BaseViewController.h"

class ZQTrendMyViewController : public BaseViewController {
public:
    void viewDidLoad() override;
    std::string typeName() const override { return "ZQTrendMyViewController"; }
};
