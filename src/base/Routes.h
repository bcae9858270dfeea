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

// Hotels.
inline constexpr const char* kHotelSearch = "hotel/main";  // HotelMainViewController
// The hotel result list (HotelResultViewController). The search, as HotelQueryModel's dictionary
// form: "cityName", "cityCode", "cityId", "latitude", "longitude", "otherString" (text),
// "enterTime", "quitTime" (seconds since 1970, or "yyyy-MM-dd"); keys left out keep a new
// search's defaults (the location's city or 北京/PEK, today and tomorrow). Optional: "diction"
// (the filter entries sent with every page, e.g. {"hqc.keyword": …}), "dictionary" (the
// price/star/distance picker's last result), "employeeWelfare" (true: the employee-welfare list).
inline constexpr const char* kHotelResult = "hotel/result";
// The hotel detail (HotelDetailViewController): "hotelCode", "idate" and "odate" ("yyyy-MM-dd"),
// "city" (the search's city code; optional), and from the result list "title", "hotelId",
// "descriptionCn" and "hotelModel" (the hotel's dictionary form). A "hotelCode" or "hotelId"
// that is present counts even when empty; a hotel known by its id alone comes without "hotelCode".
inline constexpr const char* kHotelDetail = "hotel/detail";
// The hotel order payment screen (HotelNewPayViewController) for an order that exists:
// "hotelName", "hotelCode", "orderNum" (without "TH"), "getScore", "prodType" ("2"), "roomType", "roomName",
// "inDate", "outDate" ("yyyy-MM-dd") as texts; "nights", "roomNum", "roomPrice",
// "travellCardPrice", "redPacketPrice" as whole numbers.
inline constexpr const char* kHotelPay = "hotel/pay";
// The member's hotel orders (HotelOrderListViewController): {"title" (default "酒店订单"),
// "orderStatus" (a status filter, e.g. "1" for the orders awaiting payment; none: all),
// "isRefresh" (refresh on every appearance)}.
inline constexpr const char* kHotelOrderList = "hotel/orderList";
// One hotel order (HotelOrderDetailViewController): {"code": the order number, "model": the
// order-list item (PCMOrderListModel's dictionary form, its hotel part in "hotelbean"),
// "showNavigationRight" (flag)}. Opened for a result (Router::pushForResult), it hands its opener
// {"orderNum": the order's number} when the member goes back from it.
inline constexpr const char* kHotelOrderDetail = "hotel/orderDetail";

// Wallet and feedback.
inline constexpr const char* kWallet = "wallet/wallet";              // WalletViewController {"isPushView"}
inline constexpr const char* kFeedbackList = "wallet/feedbackList";  // PCMFeedbackListViewController

// Community: a member's questions, answers and follows (ZQCommunityListViewController):
// {"isMyCommunity" (flag), "memberId" (none: the logged-in member), "name" (the member's name,
// for the title)}.
inline constexpr const char* kMemberQuestions = "community/memberQuestions";
// The question details ({"qtId"}, and "questionModel": the question's dictionary as the service
// sent it, when the opener has it; the asker's own screen and another member's), the companion
// post detail ({"mateId"}) and the photo-post detail ({"ctId", "hiddenBottomYes"}).
inline constexpr const char* kQuestionDetailMy = "community/questionDetailMy";  // ZQQuestionDetailMyViewController
inline constexpr const char* kQuestionDetail = "community/questionDetail";      // ZQQuestionDetailViewController
inline constexpr const char* kMateDetail = "community/mateDetail";              // MateDetailViewController
inline constexpr const char* kTrendsDetail = "community/trendsDetail";          // ZQTrendsDetailViewController
// A member's companion posts (ZQPartersListViewController): {"isMyPartner" (flag), "memberId" (the
// member listed), "name" (the member's name for the title)}; the logged-in member's photo posts
// (ZQTrendMyViewController), no parameters.
inline constexpr const char* kMemberPartners = "community/memberPartners";
inline constexpr const char* kMyTrends = "community/myTrends";
// A member's photo posts (ZQTrendMyViewController): {"memberId" (none: the logged-in member's own
// page), "headerImageURL" (the cover's address), "name", "headImgUrl" (the profile the opener
// holds; without "name" the page asks for it)}; the member's trend messages
// (ZQTrendMyMessageListViewController), no parameters.
inline constexpr const char* kMemberTrends = "community/memberTrends";
inline constexpr const char* kTrendMessages = "community/trendMessages";

}  // namespace Routes
