#pragma once
// ZqvMedalViewController: the medal wall, made with the plain initialiser: without settings it
// shows the logged-in member's medals ("我的勋章"). The points subsystem fills in the page.
#include <string>

#include "base/BaseViewController.h"

class ZqvMedalViewController : public BaseViewController {
public:
    void viewDidLoad() override;
    std::string typeName() const override { return "ZqvMedalViewController"; }
};
