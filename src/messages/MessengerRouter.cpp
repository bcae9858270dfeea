#include "messages/MessengerRouter.h"

#include <array>
#include <type_traits>
#include <utility>
#include <vector>

#include "base/BannerPushManager.h"
#include "base/BaseViewController.h"
#include "base/Router.h"
#include "base/Routes.h"
#include "base/screens/CommonInfoScreens.h"
#include "base/screens/FriendsScreens.h"
#include "base/screens/HomeScreens.h"
#include "base/screens/HotelScreens.h"
#include "base/screens/LotteryScreens.h"
#include "base/screens/PersonalScreens.h"
#include "base/screens/PointsScreens.h"
#include "base/screens/FlightScreens.h"
#include "core/DateCalendar.h"
#include "core/GlobalUtils+Member.h"
#include "core/NotificationManager.h"
#include "messages/MessengerBubble.h"
#include "messages/NotificationDataModel.h"
#include "platform/controllers/Application.h"
#include "platform/controllers/NavigationController.h"
#include "platform/foundation/Clock.h"
#include "platform/foundation/Strings.h"

namespace MessengerRouter {

namespace {

// A screen route with its parameters.
template <class Params>
MessengerTarget screen(const ScreenRoute<Params>& route, const std::type_identity_t<Params>& params,
                       std::optional<std::string> pendingTask = std::nullopt) {
    const RouteTarget typed(route, params);
    MessengerTarget t;
    t.kind = MessengerTarget::Kind::Screen;
    t.make = typed.make;
    t.pendingTask = std::move(pendingTask);
    return t;
}

MessengerTarget wizardStep(int step) {
    MessengerTarget t;
    t.kind = MessengerTarget::Kind::WizardStep;
    t.step = step;
    return t;
}

// Piece `index` of "&"-separated values; "" past the last.
std::string piece(const std::vector<std::string>& pieces, size_t index) {
    return index < pieces.size() ? pieces[index] : std::string();
}

MessengerTarget hotelList(const std::string& paramVal) {
    const auto pieces = pf::components(paramVal, "&");
    const double now = pf::Clock::now();
    return screen(Routes::kHotelResult,
                  {.cityName = piece(pieces, 2),
                   .cityCode = piece(pieces, 3),
                   .otherString = "",
                   .enterTime = now,
                   .quitTime = DateCalendar::followingDay(now)},
                  "YDJD");
}

MessengerTarget flightSearch(const std::string& paramVal) {
    const auto pieces = pf::components(paramVal, "&");
    return screen(Routes::kFlightSearch,
                  {.deparCityCode = piece(pieces, 0),
                   .arriveCityCode = piece(pieces, 1),
                   .departCity = piece(pieces, 4),
                   .arriveCity = piece(pieces, 5),
                   .departAirPortName = piece(pieces, 2),
                   .returnAirPortName = piece(pieces, 3),
                   .departDate = DateCalendar::followingDay(pf::Clock::now())},
                  "YDJP");
}

MessengerTarget bonusPage(const NotificationDataModel& record) {
    Routes::BannerWeb page{.url = record.redirectUrl};
    if (pf::contains(record.redirectUrl, BannerPushManager::kBonusContentPath)) {
        page.shareType = BannerPushManager::bonusShareType(record.redirectUrl);
        page.title = record.redirectTitle;
        page.url = BannerPushManager::appendDeviceType(record.redirectUrl);
    }
    MessengerTarget t = screen(Routes::kBannerWeb, page);
    t.marksNews = true;
    return t;
}

}  // namespace

MessengerTarget targetFor(const NotificationDataModel& record) {
    const std::string& type = record.pushType;
    if (type == "GRXX") return screen(Routes::kProfileEditor, {.isTask = "GRXX"});
    if (type == "GHTX") return wizardStep(1);
    if (type == "XSMC") return wizardStep(2);
    if (type == "HYNC") return wizardStep(3);
    if (type == "LMMC") return wizardStep(4);
    if (type == "QYXX") return screen(Routes::kFindCompany, {}, "QYXX");
    if (type == "GHPF") return screen(Routes::kBackgroundPicker, {.isTask = "GHPF"});
    if (type == "WSCJ") return screen(Routes::kPassengers, {.isBack = true, .isContact = false}, "WSCJ");
    if (type == "JLXR") return screen(Routes::kPassengers, {.isBack = true, .isContact = true}, "JLXR");
    if (type == "WXJF") return screen(Routes::kLotteryHall, {}, "WXJF");
    if (type == "WLHJ") {
        const std::string url = BannerPushManager::slotGameFileAddress() + "?memberId=" + GlobalUtils::getMemberId() +
                                "&isTask=" + type;
        return screen(Routes::kGameWeb, {.title = BannerPushManager::kSlotGameTitle, .url = url}, "WLHJ");
    }
    if (type == "YDJD") return hotelList(record.paramVal);
    if (type == "YDJP") return flightSearch(record.paramVal);
    if (type == "FXHY") return screen(Routes::kInviteFriends, {.isTask = "FXHY"});
    if (type == kCompletedTask) {
        MessengerTarget t;
        t.kind = MessengerTarget::Kind::CompleteTask;
        return t;
    }
    if (pf::contains(record.ntfContent, "http")) {
        MessengerTarget t;
        t.kind = MessengerTarget::Kind::Link;
        if (pf::Range link = MessengerBubble::linkRange(record.ntfContent); link.found()) {
            t.url = pf::substring(record.ntfContent, link.location, link.length);
        }
        return t;
    }
    const std::string& param = record.paramVal;
    if (param == "game1" || param == "game0" || param == "redirectType:gameStobList") {
        return screen(Routes::kLotteryRecords, {.lookAllStr = kRevealedTab, .gameType = param == "game1" ? 1 : 0});
    }
    if (param == "redirectType:scoreList") return screen(Routes::kScoreRecord, {});
    if (param == "redirectType:annualBonus") return bonusPage(record);
    return {};
}

void follow(const MessengerTarget& target, BaseViewController& host, const HostActions& actions) {
    switch (target.kind) {
    case MessengerTarget::Kind::None: return;
    case MessengerTarget::Kind::WizardStep:
        if (actions.showWizardStep) actions.showWizardStep(target.step);
        return;
    case MessengerTarget::Kind::Link:
        if (!target.url.empty()) pf::Application::shared().openURL(target.url);
        return;
    case MessengerTarget::Kind::CompleteTask:
        if (actions.completeTask) actions.completeTask();
        return;
    case MessengerTarget::Kind::Screen:
        if (target.pendingTask) NotificationManager::shareManager()->setIsTask(*target.pendingTask);
        if (target.marksNews && actions.leaveForNews) actions.leaveForNews();
        if (auto nav = host.navigationController()) nav->setNavigationBarHidden(false, false);
        if (target.make) Router::pushMade(host, target.make, true);
        return;
    }
}

}  // namespace MessengerRouter
