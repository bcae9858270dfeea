#include "flight/FlightRoutes.h"

#include "base/Router.h"
#include "base/screens/FlightScreens.h"
#include "flight/list/NewTicketFlightListController.h"
#include "flight/pay/InlandConfirmOrderViewController.h"
#include "flight/search/NewFlightModel.h"
#include "flight/search/CalendarController.h"
#include "flight/search/CityListTableViewController.h"
#include "flight/search/TRFlightSearchViewController.h"
#include "flight/search/TRFlightSingleton.h"
#include "flight/TRPaySuccessViewController.h"
#include "platform/controllers/NavigationController.h"

namespace FlightRoutes {

namespace {

// Writes the route and day the parameters give into the search state.
void writeSearchState(const Routes::FlightSearch& params) {
    auto state = TRFlightSingleton::shareInstance();
    state->deparCityCode = params.deparCityCode;
    state->arriveCityCode = params.arriveCityCode;
    state->departAirPortName = params.departAirPortName;
    state->returnAirPortName = params.returnAirPortName;
    state->departCity = params.departCity;
    state->arriveCity = params.arriveCity;
    if (params.departDate) state->setDepartDate(*params.departDate);
}

bool givesAny(const Routes::FlightSearch& p) {
    return p.departDate || !p.deparCityCode.empty() || !p.arriveCityCode.empty() || !p.departCity.empty() ||
           !p.arriveCity.empty() || !p.departAirPortName.empty() || !p.returnAirPortName.empty();
}

}  // namespace

void registerRoutes() {
    Router::registerScreen(Routes::kFlightSearch, [](const Routes::FlightSearch& params) {
        if (givesAny(params)) writeSearchState(params);
        return std::make_shared<TRFlightSearchViewController>();
    });
    Router::registerScreen(Routes::kFlightList, [](const Routes::FlightList& params) {
        writeSearchState(params);
        auto list = std::make_shared<NewTicketFlightListController>();
        list->setIsRoundTrip(false);
        list->setJingXuanPush("jingXuan");
        return list;
    });
    Router::registerScreen(Routes::kPickCity, [](const Routes::PickCity& params,
                                                 std::function<void(const Routes::PickedCity&)> picked) {
        auto picker = std::make_shared<CityListTableViewController>();
        picker->isDepart = params.isDepart;
        picker->isInland = params.isInland;
        picker->isFromHotel = params.isFromHotel;
        picker->isShowMyLocation = params.isShowMyLocation;
        picker->currentCity = params.currentCity;
        picker->onPick = [picked = std::move(picked)](const std::shared_ptr<AirPortApbeanlistModel>& city, bool isDepart) {
            if (!picked || !city) return;
            picked({.name = city->hotelCityModel ? city->hotelCityName() : city->cityName,
                    .isDepart = isDepart,
                    .hotelCity = city->hotelCityModel});
        };
        return picker;
    });
    Router::registerScreen(Routes::kPickTripDate, [](const Routes::PickTripDate& params,
                                                     std::function<void(const Routes::PickedTripDate&)> picked) {
        auto calendar = std::make_shared<CalendarController>();
        calendar->departDate = params.departDate;
        calendar->isRoundTrip = false;
        calendar->isFromYueBan = true;
        std::weak_ptr<CalendarController> weak = calendar;
        calendar->onPick = [weak, picked = std::move(picked)](double date) {
            if (picked) picked({.date = date});
            if (auto c = weak.lock()) {
                if (auto n = c->navigationController()) n->popViewController(true);
            }
        };
        return calendar;
    });
    Router::registerScreen(Routes::kFlightOrderPay, [](const Routes::FlightOrderPay& params) {
        auto page = std::make_shared<InlandConfirmOrderViewController>();
        page->orderNum = params.orderNum;
        page->totalPrices = params.totalPrices;
        page->isRoundTrip = params.isRoundTrip;
        page->currentDate = params.currentDate;
        page->pushFromPCM = true;
        page->headTitleArray = params.headTitleArray;
        page->headContentArray = params.headContentArray;
        page->orderTotal = params.orderTotal;
        page->adultArray = params.adultArray;
        page->childrenArray = params.childrenArray;
        auto flight = std::make_shared<NewFlightModel>();
        flight->orgcity = params.orgcity;
        flight->destcity = params.destcity;
        flight->departureTime = params.departureTime;
        flight->arriveTime = params.arriveTime;
        page->oneSegmentModel = flight;
        page->contactPhoneNum = params.contactPhoneNum;
        page->useCoupon = params.useCoupon;
        page->emplayerMemberCutMoney = params.emplayerMemberCutMoney;
        page->emplayerFullCutModel = params.emplayerFullCutModel;
        return page;
    });
    Router::registerScreen(Routes::kPaySuccess, [](const Routes::PaySuccess& params) {
        return TRPaySuccessViewController::fromParameters(params);
    });
}

}  // namespace FlightRoutes
