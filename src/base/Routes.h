#pragma once
// The kinds of return points (see Router.h: Router::markReturnPoint, Router::popToReturnPoint), and
// the payment roads' failure text.
// The screen routes, each with its parameter struct, are in base/screens/<Folder>Screens.h; the
// root's actions in RootRoutes.h; the typed contracts in Contracts.h.
namespace Routes {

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

// The payment roads' failure text: a payment order or debit that failed or was refused (the
// payment flow's `problemText` where a road gives one), and an order opened for payment that has
// no amount to pay.
inline constexpr const char* kPayProblem = "您的支付好像出现了问题，请重新支付";

}  // namespace Routes
