#pragma once
// PCMNWE: the requests of the employee-welfare page, each posted to the main service base + path
// and handed to the handler unchanged. The coupon exchange itself is the points feature's.
#include <string>

#include "core/PCMNWE.h"

namespace PCMNWE {

// "staffWelfare/QueryWelfareTemplate" {memberId}: an accepted reply's `data` is the member's
// welfare of the year (PersonnelModel).
Request queryWelfareTemplate(const std::string& memberId, Handler handler);

// "staffWelfare/QueryInternational" {memberId, orderType "WQ"}: an accepted reply's `data` holds the
// international coupons still available, the points one costs and those already exchanged
// (InternationalCouponsModel).
Request queryInternational(const std::string& memberId, Handler handler);

}  // namespace PCMNWE
