#pragma once
// ZQCoponViewController: the member's vouchers, made with the plain initialiser and pushed without
// settings. The points subsystem fills in the page.
#include <string>

#include "base/BaseViewController.h"

class ZQCoponViewController : public BaseViewController {
public:
    void viewDidLoad() override;
    std::string typeName() const override { return "ZQCoponViewController"; }
};
