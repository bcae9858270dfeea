#pragma once
// The route names of the application (see Router.h) that are plain names: the root's actions,
// the return points, and the routes whose parameters are a dictionary. A screen route's name is
// "<folder>/<screen>"; the owner registers it in its folder's routes file. The typed screen
// routes, each with its parameter struct, are in base/screens/<Folder>Screens.h.
namespace Routes {

// ---- The application's root: actions the application registers ----
// Shows a pane of the swipe container of the asking screen's menu (of the main stack when no
// screen asks): {"state": 1 home, 2 community, 3 wallet, 4 games, 5 discover; "animated" (default
// true); "reload": the pane reloads its data first, as a swipe does (default false)}.
inline constexpr const char* kPane = "root/pane";
// Pops the asking screen's navigation stack to its menu: {"animated" (default false)}.
inline constexpr const char* kPopToMenu = "root/popToMenu";
// Pops the asking screen's stack (the main stack when none asks) to its menu and turns the
// container to {"state"}, {"popAnimated", "stateAnimated"} (default false).
inline constexpr const char* kReturnToContainer = "root/returnToContainer";
// Runs the home pane's appearance again (without animation), so that it shows the member after a
// login made from another pane.
inline constexpr const char* kHomePaneAppear = "root/homePaneAppear";
// Builds a new root (navigation controller over a new menu) after a forced logout.
inline constexpr const char* kRebuildRoot = "root/rebuild";
// Registers the device with the service ("telephony/registerMachine") after a login.
inline constexpr const char* kRegisterMachine = "root/registerMachine";

// ---- Account: actions the account feature registers ----
// Raises the login sheet over the application's root; the completion runs with the login
// reply's `data` after a successful login.
inline constexpr const char* kLogin = "account/login";
// Raises the registration sheet ({"status": "0" registration, "1" find password}); only one is
// up at a time, a second request shows the one that is up. The completion runs with the reply's
// `data` after the login that follows a registration.
inline constexpr const char* kRegisterSheet = "account/registerSheet";
// Shows the welcome card of a new member ({"number": the registration number}).
inline constexpr const char* kRegistrationCard = "account/registrationCard";
// The payment-password screen (PCMSetAccountPSWViewController): {"titleName": "设置支付密码" to
// set it, "找回密码" to reset it}.
inline constexpr const char* kSetPayPassword = "account/setPayPassword";
// The prompt that no points payment password is set ("积分支付密码", "去设置"), over the asking
// screen's navigation view; the completion runs (with nil) when "去设置" is tapped, after the prompt
// has gone.
inline constexpr const char* kSetPasswordWarn = "account/setPasswordWarn";

// ---- Screens ----
inline constexpr const char* kNotificationCenter = "messages/notificationCenter";  // {"isRefresh"}
inline constexpr const char* kNotificationCenterNew = "messages/notificationCenterNew";  // {"isRefresh"}
// The private chat with one member (PersonCenterChatViewController): {"otherPersonId", "otherName"}.
inline constexpr const char* kPrivateChat = "messages/chat";
// The member's social notices or chat contacts (NotificationNewTableViewController):
// {"isNotification" (flag: the notices; else the contacts), "titleName" (the title)}.
inline constexpr const char* kNoticesAndContacts = "messages/noticesAndContacts";
// The "我的消息" menu of notices and chats with their unread counts (ZqvPersonalNewsViewController).
inline constexpr const char* kPersonalNews = "messages/personalNews";
// The traveller form adding a traveller (AddTravellerViewController): {"travelType" 1 flight,
// 2 hotel; "tentCertType" (default "1"); "isOrder"}. A screen that wants the checked traveller
// back opens the form through Contracts::kEditTraveller instead.
inline constexpr const char* kAddTraveller = "common_info/addTraveller";
// The contact form adding a contact (AddContactViewController): no parameters. A screen that
// wants the contact back opens the form through Contracts::kEditContact instead.
inline constexpr const char* kAddContact = "common_info/addContact";
// The frequent travellers and contacts screen (PCMPassengerViewController): {"isBack", "isContact"
// (true: the contacts page; default the travellers page)}.
inline constexpr const char* kPassengers = "common_info/passengers";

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

// A new community tab bar (约伴, 问答, 炫炫, 我的 with the member's own page), made as the swipe
// container makes its own: {"selectedIndex": 0 to 3}. The application registers it.
inline constexpr const char* kCommunityTabBar = "root/communityTabBar";

// Flights.
// The flight search form (TRFlightSearchViewController). Keys of the search state given (as for
// kFlightList below) are written into it first; none: the form shows the state as it is.
inline constexpr const char* kFlightSearch = "flight/search";
// The city picker (CityListTableViewController) pushed on the asking screen's stack:
// {"isDepart", "isInland", "isFromHotel" (flags)}. The completion runs with the pick, {"name": the
// city's name (in flight mode the airport's city), "isDepart"}, before the picker pops itself.
inline constexpr const char* kPickCity = "flight/pickCity";
// The date calendar of a travel-companion post (CalendarController, isFromYueBan) pushed on the
// asking screen's stack: {"departDate" (seconds since 1970: the day shown chosen)}. The
// completion runs with the pick, {"date": 00:00 of the day}, then the calendar pops itself.
inline constexpr const char* kPickTripDate = "flight/pickTripDate";
// NewTicketFlightListController, one way, opened from a pick ("jingXuan"). The route first
// writes the search state (TRFlightSingleton): {"deparCityCode", "arriveCityCode", "departCity",
// "arriveCity", "departAirPortName", "returnAirPortName" (texts), "departDate" (seconds since
// 1970)}.
inline constexpr const char* kFlightList = "flight/list";

// Wallet and feedback.
inline constexpr const char* kWallet = "wallet/wallet";              // WalletViewController {"isPushView"}
inline constexpr const char* kFeedbackList = "wallet/feedbackList";  // PCMFeedbackListViewController

}  // namespace Routes
