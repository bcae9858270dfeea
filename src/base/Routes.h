#pragma once
// The route names of the application (see Router.h). A screen route's name is "<folder>/<screen>";
// the owner registers it in its folder's routes file. Parameters are a dictionary.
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
// After a login made on the wallet: the home pane and the games pane of the asking screen's menu
// show the member's points again (their walletLogin).
inline constexpr const char* kWalletLogin = "root/walletLogin";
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
inline constexpr const char* kPersonalCentre = "personal/centre";              // PCMViewController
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

// Home: the channel pages and the web pages.
inline constexpr const char* kSelection = "home/selection";  // SelectionViewController {"isPushView"}
inline constexpr const char* kGamesHome = "home/games";      // GameHomeRootViewController {"isPushView"}
inline constexpr const char* kDiscover = "home/discover";    // Discover_RootViewController {"isPushView"}
// The discover page as a pushed screen (FindCompanyViewController), no parameters.
inline constexpr const char* kFindCompany = "home/findCompany";
// The all-services grid (TotalServeViewController), no parameters: the wallet opens it.
inline constexpr const char* kTotalServe = "home/totalServe";
// The home background picker (AlbumContentViewCon): {"isTask" (a task code)}.
inline constexpr const char* kBackgroundPicker = "home/backgroundPicker";
// GameWebController {"title", "url"}.
inline constexpr const char* kGameWeb = "home/gameWeb";
// BannerDetialWebViewController {"title", "url", "shareType" (none: no share button); the
// banner's share fields, kept by the page: "shareTitle", "shareImg", "shareDesc", "shareUrl"}.
inline constexpr const char* kBannerWeb = "home/bannerWeb";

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
// The member's flight orders (PCMFlightOrderViewController), no parameters; one flight order
// (PCMOrderDetailViewCon): {"orderNum", "showHome" (flag: its home button shown)}. Registered by
// the order centre.
inline constexpr const char* kFlightOrderList = "orders/flightOrders";
inline constexpr const char* kFlightOrderDetail = "orders/flightOrderDetail";
// The member's orders of one status across flights and hotels (PCMOrderListWaitPayViewController):
// {"orderStatus" ("1": awaiting payment), "title" (the title it shows)}. Registered by the order
// centre.
inline constexpr const char* kOrderListWaitPay = "orders/orderList";

// Points, wallet and feedback.
// ScoreRechargeViewController {"rechargeType", "needScore", "isBack" (each optional)}; or, in place
// of "needScore", "shortfall": the points a member is short of, which the top-up presets as
// 500, or the shortfall rounded up to a multiple of 500 when it is more.
inline constexpr const char* kScoreRecharge = "points/recharge";
inline constexpr const char* kScoreRecord = "points/record";  // ScoreRecordlViewController {"totalScore"}
inline constexpr const char* kMedalWall = "points/medals";    // ZqvMedalViewController: the member's own medals
inline constexpr const char* kCoupons = "points/coupons";     // ZQCoponViewController: the member's vouchers

// Lottery: the count-based and the happy draw's detail {"gameId", "status" (optional)}, and the
// hall {"gametype": 0 treasure draws, 1 happy draws}.
inline constexpr const char* kLotteryDetail = "lottery/detail";
inline constexpr const char* kLotteryHappyDetail = "lottery/happyDetail";
inline constexpr const char* kLotteryHall = "lottery/hall";
// The member's lottery records (LotteryResultViewController): {"lookAllStr" (the tab: "已揭晓"
// for revealed draws), "gameType" (0 treasure draws, 1 happy draws)}.
inline constexpr const char* kLotteryRecords = "lottery/records";

inline constexpr const char* kRedEnvelope = "redenvelope/home";  // RedEnvelopeViewController
// PCMInviteFriendViewController {"isFromGameWebController", "pushFormDiscover", "isTask" (a task code)}.
inline constexpr const char* kInviteFriends = "friends/invite";
// A member's follows and fans (PersonCenterFriendListViewController): {"isShow" (true: the follows
// list; default the fans list), "memberId" (none: the logged-in member's own lists)}.
inline constexpr const char* kFollowsAndFans = "friends/followsAndFans";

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

// Personal centre: a member's public home page (ZQPersonCenterViewController) {"isSelfHomePage"
// (flag: the logged-in member's own page), "memberId" (another member's), "isFromPCM" (flag: the
// back button pops)}; the profile editor (PCMInfoViewController) {"isTask"}.
inline constexpr const char* kMemberHomePage = "personal/homePage";
inline constexpr const char* kProfileEditor = "personal/profileEditor";

}  // namespace Routes
