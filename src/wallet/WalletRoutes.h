#pragma once
// WalletRoutes: the wallet as a pushed page and the feedback centre (base/screens/WalletScreens.h).
namespace WalletRoutes {

void registerRoutes();

}  // namespace WalletRoutes
