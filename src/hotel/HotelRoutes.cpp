#include "hotel/HotelRoutes.h"

#include "base/Router.h"
#include "base/screens/HotelScreens.h"
#include "core/GlobalUtils+Lookups.h"
#include "core/HotelCityModel.h"
#include "core/orders/PCMOrderListModel.h"
#include "hotel/HotelDetailViewController.h"
#include "hotel/HotelHelpers.h"
#include "hotel/HotelMainPriceOrStarView.h"
#include "hotel/HotelMainViewController.h"
#include "core/HotelModel.h"
#include "hotel/HotelQueryModel.h"
#include "hotel/HotelResultViewController.h"
#include "hotel/orders/HotelOrderDetailViewController.h"
#include "hotel/orders/HotelOrderListViewController.h"
#include "hotel/payment/HotelNewPayViewController.h"

namespace HotelRoutes {

namespace {

// The search of a result list: the route's fields over a new search's defaults.
std::shared_ptr<HotelQueryModel> queryOf(const Routes::HotelResult& p) {
    auto query = HotelQueryModel::create();
    if (p.cityName) query->cityName = *p.cityName;
    if (p.cityCode) query->cityCode = *p.cityCode;
    if (p.cityId) query->cityId = *p.cityId;
    if (p.latitude) query->latitude = *p.latitude;
    if (p.longitude) query->longitude = *p.longitude;
    if (p.otherString) query->otherString = *p.otherString;
    if (p.enterTime) query->enterTime = *p.enterTime;
    if (p.quitTime) query->quitTime = *p.quitTime;
    return query;
}

std::shared_ptr<HotelResultViewController> resultList(const Routes::HotelResult& p) {
    auto list = std::make_shared<HotelResultViewController>();
    list->setQueryModel(queryOf(p));
    if (p.diction.isDict()) list->setDiction(std::make_shared<pf::Value>(p.diction));
    if (p.dictionary) {
        list->setDictionary(std::make_shared<pf::Value>(HotelMainPriceOrStarView::dictionaryOf(*p.dictionary)));
    }
    list->setEmployeeWelfare(p.employeeWelfare);
    list->setPickerChoiceBack(p.pickerChoiceBack);
    return list;
}

std::shared_ptr<HotelDetailViewController> hotelDetail(const Routes::HotelDetail& p) {
    auto detail = std::make_shared<HotelDetailViewController>();
    // A code or an id given sets its value, the empty text included.
    if (p.hotelCode) detail->setHotelCode(*p.hotelCode);
    if (p.hotelId) detail->setHotelId(*p.hotelId);
    detail->setIdate(p.idate);
    detail->setOdate(p.odate);
    if (p.city) detail->setCity(*p.city);
    detail->setTitle(p.title);
    detail->setDescriptionCn(p.descriptionCn);
    if (p.hotelModel.isDict()) detail->setHotelModel(HotelModel::fromDictionary(p.hotelModel));
    return detail;
}

std::shared_ptr<HotelOrderListViewController> orderList(const Routes::HotelOrderList& p) {
    auto list = std::make_shared<HotelOrderListViewController>();
    list->setTitle(p.title.empty() ? HotelOrderListViewController::kDefaultTitle : p.title);
    list->setOrderStatus(p.orderStatus);
    list->setIsRefresh(p.isRefresh);
    return list;
}

std::shared_ptr<HotelOrderDetailViewController> orderDetail(const Routes::HotelOrderDetail& p,
                                                            std::function<void(const std::string&)> handBack) {
    auto detail = std::make_shared<HotelOrderDetailViewController>();
    detail->setHandBack(std::move(handBack));
    detail->setCode(p.code);
    detail->setShowNavigationRight(p.showNavigationRight);
    detail->setModel(p.model ? p.model : std::make_shared<PCMOrderListModel>());
    return detail;
}

}  // namespace

void registerRoutes() {
    Router::registerScreen(Routes::kHotelSearch,
                           [](const NoParams&) { return std::make_shared<HotelMainViewController>(); });
    Router::registerScreen(Routes::kHotelDetail, [](const Routes::HotelDetail& p) { return hotelDetail(p); });
    GlobalUtils::setLocationHotelCityLookup([]() -> std::shared_ptr<ZqvBaseModel> {
        return HotelHelpers::locationHotelCity();
    });
    Router::registerScreen(Routes::kHotelResult, [](const Routes::HotelResult& p) { return resultList(p); });
    Router::registerScreen(Routes::kHotelPay,
                           [](const Routes::HotelPay& p) { return HotelNewPayViewController::fromParameters(p); });
    Router::registerScreen(Routes::kHotelOrderList, [](const Routes::HotelOrderList& p) { return orderList(p); });
    Router::registerScreen(Routes::kHotelOrderDetail,
                           [](const Routes::HotelOrderDetail& p, std::function<void(const std::string&)> handBack) {
                               return orderDetail(p, std::move(handBack));
                           });
}

}  // namespace HotelRoutes
