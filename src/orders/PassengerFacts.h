#pragma once
// What the passenger rows of a flight order's detail and of its refund progress read the same way
// from the order: the masked certificate, the ticket number, the refund state text and the time
// the refund was applied for.
#include <string>

class PCMFlightOrderModel;
class PCMFlightPassengerModel;

namespace PassengerFacts {

// An identity card (type "1") shows its first and last 4 characters around ten asterisks; one of
// 8 characters or fewer is hidden whole ("**********"). Every other type shows the number as it is.
std::string certHideWithString(const std::string& certNo, const std::string& certType);
// The `pnr` of the last ticket of the order whose `passengerCode` is the certificate number;
// false when none is.
bool ticketNumber(const PCMFlightOrderModel& order, const std::string& certNo, std::string& pnr);
// "(退票中)", "(退票成功)", "(退票失败)", "(退款中)", "(已退款)" for the states "3" to "7"; "" otherwise.
std::string refundStateText(const std::string& status);
// The `createTime` of the refund entry "<certNo>||<n>" with the highest n below the number of
// entries of `cancelResult`.`cancelData`; false when the passenger has none.
bool refundTime(const PCMFlightOrderModel& order, const std::string& certNo, std::string& time);

}  // namespace PassengerFacts
