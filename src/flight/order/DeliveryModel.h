#pragma once
// DeliveryModel: where a mailed itinerary (reimbursement voucher) goes: recipient, mobile,
// address and postcode, with the delivery object, kind, postage, the indexes of the chosen
// object and kind and the record id carried along. Filled by assignment; no screen of the
// flight order form gives it one today.
#include <string>

struct DeliveryModel {
    std::string receiver;
    std::string mobilePhone;
    std::string deliveryAddress;
    std::string zipCode;
    std::string deliveryObjects;
    std::string deliveryType;
    std::string deliveryPostage;
    std::string DOIndex;
    std::string DTIndex;
    std::string theId;
    bool isSelected = false;
};
