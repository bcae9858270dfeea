#include "wallet/WalletRoutes.h"

#include "base/Router.h"
#include "base/Routes.h"
#include "wallet/PCMFeedbackListViewController.h"
#include "wallet/WalletViewController.h"

namespace WalletRoutes {

void registerRoutes() {
    Router::registerScreen(Routes::kWallet, [](const pf::Value& params) {
        auto wallet = std::make_shared<WalletViewController>();
        wallet->isPushView = params["isPushView"].toBool();
        return wallet;
    });
    Router::registerScreen(Routes::kFeedbackList,
                           [](const pf::Value&) { return std::make_shared<PCMFeedbackListViewController>(); });
}

}  // namespace WalletRoutes
