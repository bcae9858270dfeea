#pragma once
// PCMTouchLockSetViewController: the gesture-lock settings screen (the account subsystem fills
// it in); the start-up lock pushes it titled "重置手势密码" when the pattern is forgotten.
#include <string>

#include "app/BaseViewController.h"

class PCMTouchLockSetViewController : public BaseViewController {
public:
    void viewDidLoad() override;
    std::string typeName() const override { return "PCMTouchLockSetViewController"; }
};
