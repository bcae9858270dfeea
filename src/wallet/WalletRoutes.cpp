#include "wallet/WalletRoutes.h"

#include "base/Router.h"
#include "base/screens/WalletScreens.h"
#include "wallet/PCMFeedbackListViewController.h"
#include "wallet/WalletViewController.h"

namespace WalletRoutes {

void registerRoutes() {
    Router::registerScreen(Routes::kWallet, [](const Routes::Wallet& params) {
        auto wallet = std::make_shared<WalletViewController>();
        wallet->isPushView = params.isPushView;
        return wallet;
    });
    Router::registerScreen(Routes::kFeedbackList,
                           [](const NoParams&) { return std::make_shared<PCMFeedbackListViewController>(); });
}

}  // namespace WalletRoutes
