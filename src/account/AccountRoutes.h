#pragma once
// AccountRoutes: the account feature's routes: the typed actions of base/Contracts.h (the login and
// registration sheets, the welcome card, the payment-password prompt and keypad) and the screens
// of base/screens/AccountScreens.h (the payment password, the gesture-lock settings and set-up).
namespace AccountRoutes {

void registerRoutes();

}  // namespace AccountRoutes
