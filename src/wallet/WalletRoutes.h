#pragma once
// WalletRoutes: the wallet as a pushed page and the feedback list (see Routes.h).
namespace WalletRoutes {

void registerRoutes();

}  // namespace WalletRoutes
