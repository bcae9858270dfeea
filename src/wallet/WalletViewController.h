#pragma once
// WalletViewController: the wallet (right pane 3 of the swipe container, made with the plain
// initialiser; or pushed with isPushView). The application core only asks it to reload.
#include <string>

#include "base/BaseViewController.h"

class WalletViewController : public BaseViewController {
public:
    void viewDidLoad() override;
    // Refreshes the mode and the balances.
    void requestWalletData();
    int reloadCount() const { return reloads_; }
    bool isPushView = false;
    std::string typeName() const override { return "WalletViewController"; }

private:
    int reloads_ = 0;
};
