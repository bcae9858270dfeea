#include "hotel/HotelRoutes.h"

#include "base/Router.h"
#include "base/Routes.h"
#include "core/GlobalUtils+Lookups.h"
#include "core/HotelCityModel.h"
#include "hotel/HotelDetailViewController.h"
#include "hotel/HotelHelpers.h"
#include "hotel/HotelMainViewController.h"
#include "hotel/HotelModel.h"
#include "hotel/HotelQueryModel.h"
#include "hotel/HotelResultViewController.h"
#include "hotel/orders/HotelOrderDetailViewController.h"
#include "hotel/orders/HotelOrderListViewController.h"
#include "hotel/payment/HotelNewPayViewController.h"
#include "core/orders/PCMOrderListModel.h"

namespace HotelRoutes {

void registerRoutes() {
    Router::registerScreen(Routes::kHotelSearch,
                           [](const pf::Value&) { return std::make_shared<HotelMainViewController>(); });
    Router::registerScreen(Routes::kHotelDetail, [](const pf::Value& params) {
        auto detail = std::make_shared<HotelDetailViewController>();
        // A key that is present sets its value, the empty text included.
        if (params.has("hotelCode")) detail->setHotelCode(params["hotelCode"].toString());
        if (params.has("hotelId")) detail->setHotelId(params["hotelId"].toString());
        detail->setIdate(params["idate"].toString());
        detail->setOdate(params["odate"].toString());
        if (params.has("city")) detail->setCity(params["city"].toString());
        if (params.has("title")) detail->setTitle(params["title"].toString());
        if (params.has("descriptionCn")) detail->setDescriptionCn(params["descriptionCn"].toString());
        if (params["hotelModel"].isDict()) detail->setHotelModel(HotelModel::fromDictionary(params["hotelModel"]));
        return detail;
    });
    GlobalUtils::setLocationHotelCityLookup([]() -> std::shared_ptr<ZqvBaseModel> {
        return HotelHelpers::locationHotelCity();
    });
    Router::registerScreen(Routes::kHotelResult, [](const pf::Value& params) {
        auto list = std::make_shared<HotelResultViewController>();
        list->setQueryModel(HotelQueryModel::fromDictionary(params));
        if (params["diction"].isDict()) list->setDiction(std::make_shared<pf::Value>(params["diction"]));
        if (params["dictionary"].isDict()) list->setDictionary(std::make_shared<pf::Value>(params["dictionary"]));
        list->setEmployeeWelfare(params["employeeWelfare"].toBool());
        return list;
    });
    Router::registerScreen(Routes::kHotelPay,
                           [](const pf::Value& params) { return HotelNewPayViewController::fromParameters(params); });
    Router::registerScreen(Routes::kHotelOrderList, [](const pf::Value& params) {
        auto list = std::make_shared<HotelOrderListViewController>();
        const std::string title = params["title"].toString();
        list->setTitle(title.empty() ? HotelOrderListViewController::kDefaultTitle : title);
        if (params.has("orderStatus") && !params["orderStatus"].isAbsent()) {
            list->setOrderStatus(params["orderStatus"].toString());
        }
        list->setIsRefresh(params["isRefresh"].toBool());
        return list;
    });
    Router::registerScreenWithResult(Routes::kHotelOrderDetail, [](const pf::Value& params, Router::Completion result) {
        auto detail = std::make_shared<HotelOrderDetailViewController>();
        detail->setHandBack(std::move(result));
        detail->setCode(params["code"].toString());
        detail->setShowNavigationRight(params["showNavigationRight"].toBool());
        auto item = PCMOrderListModel::fromDictionary(params["model"]);
        detail->setModel(item ? item : std::make_shared<PCMOrderListModel>());
        return detail;
    });
}

}  // namespace HotelRoutes
