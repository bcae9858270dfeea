#pragma once
// The hotel booking form's requests: the member's usable points (points service), the member's
// hotel coupons, and the creation of a hotel order.
#include <memory>
#include <string>

#include "core/ServiceRequest.h"
#include "core/ZqvNetAPIClient.h"

namespace PCMNWE {

inline constexpr const char* kHotelScorePath = "score/queryScore";
inline constexpr const char* kHotelCouponPath = "staffWelfare/QueryCouponRules";
inline constexpr const char* kHotelSaveOrderPath = "hotelOfHte/saveOrder";

// "score/queryScore" on the points base: {"crvo.memberId"}.
std::shared_ptr<ServiceRequest> queryHotelBookingScore(const std::string& memberId, ZqvNetAPIClient::Handler handler);
// "staffWelfare/QueryCouponRules": {"memberId", "orderType" "2"}.
std::shared_ptr<ServiceRequest> queryHotelCouponRules(const std::string& memberId, ZqvNetAPIClient::Handler handler);
// "hotelOfHte/saveOrder" with the order's parameters as they are.
std::shared_ptr<ServiceRequest> saveHotelOrder(const pf::Value& parameters, ZqvNetAPIClient::Handler handler);

}  // namespace PCMNWE
