#pragma once
// The wallet feature's screens that other folders open (see Router.h): each route with the struct
// of what it takes. The wallet feature registers them (WalletRoutes::registerRoutes).
#include "base/RouteParams.h"
#include "base/Router.h"

namespace Routes {

// The wallet as a screen of its own (WalletViewController): isPushView hides the wallet's own
// navigation strip, as for every opener that pushes it; without it the wallet shows its strip,
// as the container's pane does.
struct Wallet {
    bool isPushView = false;
};
QV_ROUTE_PARAMS(Wallet, isPushView)
inline constexpr ScreenRoute<Wallet> kWallet{"wallet/wallet"};

// The feedback centre (PCMFeedbackListViewController): "在线反馈", "我的反馈", "全部反馈".
inline constexpr ScreenRoute<NoParams> kFeedbackList{"wallet/feedbackList"};

}  // namespace Routes
