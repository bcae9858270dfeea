#include "wallet/WalletViewController.h"

void WalletViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    view()->accessibilityIdentifier = typeName();
}

void WalletViewController::requestWalletData() { ++reloads_; }
