#include "flight/order/PCMNWE+FlightOrder.h"

#include "core/Amounts.h"
#include "core/AppSettings.h"
#include "platform/foundation/Strings.h"

namespace {

PCMNWE::Request postFlightOrderForm(const std::string& base, const std::string& path, const pf::Value& form,
                                    PCMNWE::Handler handler) {
    return ZqvNetAPIClient::postRequestWithUrl(base + path, form, std::move(handler));
}

void setPassengerFields(pf::Value& dict, const std::string& who, const PCMNWE::FlightOrderParameters::Passenger& p) {
    dict.set(who + "passengerName", p.passengerName);
    dict.set(who + "certType", p.certType);
    dict.set(who + "certNo", p.certNo);
    dict.set(who + "isInsure", p.isInsure ? "1" : "0");
    dict.set(who + "insuranceAmount", std::to_string(p.insuranceAmount));
    dict.set(who + "passagerType", p.adult ? "ADULT" : "CHILD");
    dict.set(who + "gender", p.gender);
    dict.set(who + "passengerPhone", p.passengerPhone);
    dict.set(who + "flightCabin.policyId", p.policyId);
    dict.set(who + "birthday", p.birthday);
    dict.set(who + "flightCabin.settlementPrice", p.settlementPrice);
    dict.set(who + "flightCabin.airportTax", p.airportTax);
    dict.set(who + "flightCabin.fuelTax", p.fuelTax);
    dict.set(who + "flightCabin.finalPrice", p.finalPrice);
}

void setLegFields(pf::Value& dict, const std::string& seg, const PCMNWE::FlightOrderParameters::Leg& leg) {
    dict.set(seg + "segment.policyMargin", leg.policyMargin);
    dict.set(seg + "orgCity", leg.orgCity);
    dict.set(seg + "dstCity", leg.dstCity);
    dict.set(seg + "fltDate", leg.fltDate);
    dict.set(seg + "segment.flightNo", leg.flightNo);
    dict.set(seg + "segment.channelType", leg.channelType);
    dict.set(seg + "segment.selectCabin", leg.selectCabin);
    dict.set(seg + "segment.productType", leg.productType);
    dict.set(seg + "planeModel", leg.planeModel);
    dict.set(seg + "depTerm", leg.depTerm);
    dict.set(seg + "arrTerm", leg.arrTerm);
    dict.set(seg + "depTime", leg.depTime);
    dict.set(seg + "arrTime", leg.arrTime);
    for (size_t j = 0; j < leg.passengers.size(); ++j) {
        setPassengerFields(dict, seg + "passenger[" + std::to_string(j) + "].", leg.passengers[j]);
    }
}

}  // namespace

PCMNWE::Request PCMNWE::searchFlightPreviousInfo(const std::string& memberId, Handler handler) {
    return postFlightOrderForm(AppSettings::shared().mainBase(), "wqflight/searchPreviousInfo",
                               pf::Value::makeDict({{"nameInfo", "airLine"}, {"infoId", memberId}}),
                               std::move(handler));
}

PCMNWE::Request PCMNWE::queryFlightCouponList(const std::string& memberId, Handler handler) {
    return postFlightOrderForm(AppSettings::shared().mainBase(), "coupon/couponlist.json",
                               pf::Value::makeDict({{"userCode", memberId}, {"couponType", "1"}}), std::move(handler));
}

bool PCMNWE::FlightOrderParameters::anyBelowZero() const {
    if (fareBelowZero || totalAmount < 0 || waitPayAmount < 0 || pointsDeduction < 0 || Amounts::belowZero(couponAmount)) {
        return true;
    }
    for (const auto& leg : legs) {
        for (const auto& p : leg.passengers) {
            if (p.insuranceAmount < 0) return true;
            for (const std::string* amount : {&p.settlementPrice, &p.airportTax, &p.fuelTax, &p.finalPrice}) {
                if (Amounts::belowZero(*amount)) return true;
            }
        }
    }
    return false;
}

pf::Value PCMNWE::flightOrderFields(const FlightOrderParameters& order) {
    pf::Value dict = pf::Value::makeDict();
    dict.set("writeTime", "90");
    dict.set("couponAmount", order.couponAmount);
    dict.set("couponCode", order.couponCode);
    if (order.staffCouponCode) dict.set("couponCodes", pf::Value::makeArray({pf::Value(*order.staffCouponCode)}));
    dict.set("contactName", order.contactName);
    dict.set("contactMobile", order.contactMobile);
    dict.set("flightType", order.roundTrip ? "RT" : "OW");
    dict.set("memberId", order.memberId);
    dict.set("usePoint", order.usePoint);
    dict.set("pointsDeduction", pf::format("%f", order.pointsDeduction));
    dict.set("totalAmount", std::to_string(order.totalAmount));
    dict.set("waitPayAmount", std::to_string(order.waitPayAmount));
    dict.set("totalPerson", std::to_string(order.adultNum + order.childrenNum));
    dict.set("adultNum", std::to_string(order.adultNum));
    dict.set("childrenNum", std::to_string(order.childrenNum));
    if (!order.legs.empty()) dict.set("merchantName", order.merchantName);
    for (size_t i = 0; i < order.legs.size(); ++i) setLegFields(dict, "poiList[" + std::to_string(i) + "].", order.legs[i]);
    return dict;
}

PCMNWE::Request PCMNWE::createFlightOrder(const FlightOrderParameters& order, Handler handler) {
    return postFlightOrderForm(AppSettings::shared().mainBase(), kFlightOrderPath, flightOrderFields(order),
                               std::move(handler));
}
