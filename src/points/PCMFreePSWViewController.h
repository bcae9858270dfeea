#pragma once
// PCMFreePSWViewController: the cash account's free-payment screen, made with the plain
// initialiser. It holds the change-password button "修改支付密码", which opens the change screen
// (PCMFreeScoreViewController); the rest of the page is not built.
#include <string>

#include "base/BaseViewController.h"

class PCMFreePSWViewController : public BaseViewController {
public:
    static constexpr const char* kChangeTitle = "修改支付密码";
    void viewDidLoad() override;
    std::string typeName() const override { return "PCMFreePSWViewController"; }

private:
    void changePassword();
};
