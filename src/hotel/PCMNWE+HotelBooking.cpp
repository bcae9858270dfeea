#include "hotel/PCMNWE+HotelBooking.h"

#include "core/AppSettings.h"
#include "hotel/HotelHelpers.h"

namespace PCMNWE {

std::shared_ptr<ServiceRequest> queryHotelBookingScore(const std::string& memberId, ZqvNetAPIClient::Handler handler) {
    return ZqvNetAPIClient::postRequestWithUrl(AppSettings::shared().pointsBase() + kHotelScorePath,
                                               pf::Value::makeDict({{"crvo.memberId", memberId}}), std::move(handler));
}

std::shared_ptr<ServiceRequest> queryHotelCouponRules(const std::string& memberId, ZqvNetAPIClient::Handler handler) {
    return HotelHelpers::post(kHotelCouponPath, pf::Value::makeDict({{"memberId", memberId}, {"orderType", "2"}}),
                              std::move(handler));
}

std::shared_ptr<ServiceRequest> saveHotelOrder(const pf::Value& parameters, ZqvNetAPIClient::Handler handler) {
    return HotelHelpers::post(kHotelSaveOrderPath, parameters, std::move(handler));
}

}  // namespace PCMNWE
