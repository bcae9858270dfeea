#pragma once
// PCMNWE: the after-sale requests of a flight order: its accident insurance, its refund
// information and the refund application. Each posts to the main service base + path.
#include <string>
#include <vector>

#include "core/PCMNWE.h"

namespace PCMNWE {

// "wqflight/createBXBaseLn" with `lineNo` = the flight number; the reply is not tested here (its
// top-level `status` says whether it was accepted: InsuranceMessage::ofReply).
Request travelInsuranceWithOrderNo(const std::string& flightNo, Handler handler);

// "flightEngine/createUnBookInfo" with `orderNum`: an accepted reply's `data` is the refund
// information (FlightUnBookInfoModel).
Request createUnBookInfo(const std::string& orderNum, Handler handler);

// "flightEngine/subimtUnBookInfo" with `orderNum` and `passengerCode`, the certificate numbers of
// the passengers to refund in the order given.
Request subimtUnBookInfo(const std::string& orderNum, const std::vector<std::string>& passengerCodes, Handler handler);

}  // namespace PCMNWE
