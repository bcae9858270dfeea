#pragma once
// The route names of the application (see Router.h) that are plain names: the root's actions,
// the return points, and the routes whose parameters are a dictionary. A screen route's name is
// "<folder>/<screen>"; the owner registers it in its folder's routes file. The typed screen
// routes, each with its parameter struct, are in base/screens/<Folder>Screens.h.
namespace Routes {

// ---- The application's root: actions the application registers ----
// The root's actions with parameters (a pane, back to the menu, back to the container) are typed
// routes in RootRoutes.h; these take none.
// Runs the home pane's appearance again (without animation), so that it shows the member after a
// login made from another pane.
inline constexpr const char* kHomePaneAppear = "root/homePaneAppear";
// After a login made on the wallet: the home pane and the games pane of the asking screen's menu
// show the member's points again (their walletLogin).
inline constexpr const char* kWalletLogin = "root/walletLogin";
// Builds a new root (navigation controller over a new menu) after a forced logout.
inline constexpr const char* kRebuildRoot = "root/rebuild";
// Registers the device with the service ("telephony/registerMachine") after a login.
inline constexpr const char* kRegisterMachine = "root/registerMachine";

// ---- Return points (Router::markReturnPoint, Router::popToReturnPoint) ----
// The flight order form: the payment-success page of an order paid straight after the form goes
// back to it.
inline constexpr const char* kReturnFlightOrderForm = "return/flightOrderForm";
// The booking forms and the order lists (the hotel booking form, the hotel order list, and the
// order centre's flight order list and list of orders awaiting payment, which mark themselves
// when they are built): the payment-success page goes back to the lowest of them in its stack.
inline constexpr const char* kReturnBookingOrOrders = "return/bookingOrOrders";
// The personal centre's settings (PCMSetViewController, which marks itself when it is built): the
// gesture-lock settings go back to it.
inline constexpr const char* kReturnSettings = "return/settings";
// The game web pages (GameWebController, which marks itself when it is built): the invite screen
// a game page opened goes back to it after a successful share.
inline constexpr const char* kReturnGamePage = "return/gamePage";

}  // namespace Routes
