#pragma once
// PCMSetScoreLockViewController: the points-payment settings "积分支付使用设置", made with the plain
// initialiser and pushed without settings (the wallet's "钱包管理"). The points subsystem fills in
// the page.
#include <string>

#include "base/BaseViewController.h"

class PCMSetScoreLockViewController : public BaseViewController {
public:
    static constexpr const char* kTitle = "积分支付使用设置";

    void viewDidLoad() override;
    std::string typeName() const override { return "PCMSetScoreLockViewController"; }
};
