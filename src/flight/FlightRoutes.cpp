#include "flight/FlightRoutes.h"

#include "base/Router.h"
#include "base/Routes.h"
#include "base/screens/FlightScreens.h"
#include "flight/list/NewTicketFlightListController.h"
#include "flight/search/CalendarController.h"
#include "flight/search/CityListTableViewController.h"
#include "flight/search/TRFlightSearchViewController.h"
#include "flight/search/TRFlightSingleton.h"
#include "flight/TRPaySuccessViewController.h"
#include "platform/controllers/NavigationController.h"

namespace FlightRoutes {

namespace {

// Writes the search state the parameters give (kFlightList's keys).
void writeSearchState(const pf::Value& params) {
    auto state = TRFlightSingleton::shareInstance();
    state->deparCityCode = params["deparCityCode"].toString();
    state->arriveCityCode = params["arriveCityCode"].toString();
    state->departAirPortName = params["departAirPortName"].toString();
    state->returnAirPortName = params["returnAirPortName"].toString();
    state->departCity = params["departCity"].toString();
    state->arriveCity = params["arriveCity"].toString();
    if (params["departDate"].isNumber()) state->setDepartDate(params["departDate"].toDouble());
}

}  // namespace

void registerRoutes() {
    Router::registerScreen(Routes::kFlightSearch, [](const pf::Value& params) {
        if (params.isDict() && !params.dict().empty()) writeSearchState(params);
        return std::make_shared<TRFlightSearchViewController>();
    });
    Router::registerScreen(Routes::kFlightList, [](const pf::Value& params) {
        writeSearchState(params);
        auto list = std::make_shared<NewTicketFlightListController>();
        list->setIsRoundTrip(false);
        list->setJingXuanPush("jingXuan");
        return list;
    });
    Router::registerAction(Routes::kPickCity, [](const pf::Value& params, const auto& from, Router::Completion done) {
        auto nav = from ? from->navigationController() : nullptr;
        if (!nav) return;
        auto picker = std::make_shared<CityListTableViewController>();
        picker->isDepart = params["isDepart"].toBool();
        picker->isInland = params["isInland"].toBool();
        picker->isFromHotel = params["isFromHotel"].toBool();
        picker->onPick = [done = std::move(done)](const std::shared_ptr<AirPortApbeanlistModel>& city, bool isDepart) {
            if (!done || !city) return;
            const std::string name = city->hotelCityModel ? city->hotelCityName() : city->cityName;
            done(pf::Value::makeDict({{"name", name}, {"isDepart", isDepart}}));
        };
        nav->pushViewController(picker, true);
    });
    Router::registerAction(Routes::kPickTripDate, [](const pf::Value& params, const auto& from, Router::Completion done) {
        auto nav = from ? from->navigationController() : nullptr;
        if (!nav) return;
        auto calendar = std::make_shared<CalendarController>();
        calendar->departDate = params["departDate"].toDouble();
        calendar->isRoundTrip = false;
        calendar->isFromYueBan = true;
        std::weak_ptr<CalendarController> weak = calendar;
        calendar->onPick = [weak, done = std::move(done)](double date) {
            if (done) done(pf::Value::makeDict({{"date", date}}));
            if (auto c = weak.lock()) {
                if (auto n = c->navigationController()) n->popViewController(true);
            }
        };
        nav->pushViewController(calendar, true);
    });
    Router::registerScreen(Routes::kPaySuccess, [](const Routes::PaySuccess& params) {
        return TRPaySuccessViewController::fromParameters(params);
    });
}

}  // namespace FlightRoutes
