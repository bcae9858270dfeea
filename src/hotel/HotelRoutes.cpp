#include "hotel/HotelRoutes.h"

#include "base/Router.h"
#include "base/Routes.h"
#include "hotel/HotelDetailViewController.h"
#include "hotel/HotelMainViewController.h"

namespace HotelRoutes {

void registerRoutes() {
    Router::registerScreen(Routes::kHotelSearch,
                           [](const pf::Value&) { return std::make_shared<HotelMainViewController>(); });
    Router::registerScreen(Routes::kHotelDetail, [](const pf::Value& params) {
        auto detail = std::make_shared<HotelDetailViewController>();
        detail->setHotelCode(params["hotelCode"].toString());
        detail->setIdate(params["idate"].toString());
        detail->setOdate(params["odate"].toString());
        if (params.has("city")) detail->setCity(params["city"].toString());
        return detail;
    });
}

}  // namespace HotelRoutes
