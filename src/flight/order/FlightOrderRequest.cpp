#include "flight/order/FlightOrderRequest.h"

#include <cstdlib>

#include "core/Amounts.h"
#include "core/booking/ContactModel.h"
#include "core/booking/RedPacketOrderModel.h"
#include "core/booking/TravellerModel.h"
#include "core/orders/FlightEmplayerFullCutModel.h"
#include "flight/order/FlightOrderPricing.h"
#include "flight/search/NewCabinModel.h"
#include "flight/search/NewFlightModel.h"
#include "platform/foundation/DateFormatter.h"
#include "platform/foundation/Strings.h"

namespace {

// "HHmm" of a "yyyy-MM-dd HH:mm" text (08:05 → "0805"); "" when it does not parse.
std::string requestHourMinute(const std::string& text) {
    const auto date = pf::DateFormatter("yyyy-MM-dd HH:mm").dateFromString(text);
    return date ? pf::DateFormatter("HHmm").stringFromDate(*date) : "";
}

}  // namespace

std::string FlightOrderRequest::gender(const TravellerModel& traveller) {
    if (!traveller.sex.empty()) return traveller.sex == "1" ? "Female" : "Male";
    const std::string& number = traveller.certNo;
    if (traveller.certType == "1" && number.size() == 18 && number[16] >= '0' && number[16] <= '9') {
        return (number[16] - '0') % 2 ? "Male" : "Female";
    }
    return "Male";
}

pf::Value FlightOrderRequest::parameters(FlightOrderPricing& pricing) const {
    pf::Value dict = pf::Value::makeDict();
    dict.set("writeTime", "90");
    // The coupon counts only while its switch is on.
    std::string quotAmount = "0", poolCode;
    if (pricing.shouldRedPacketSwichOn()) {
        for (const auto& coupon : pricing.usedRedPackMutArr()) {
            if (!coupon) continue;
            quotAmount = Amounts::finiteText(coupon->quotAmount);
            poolCode = coupon->poolCode;
        }
    }
    dict.set("couponAmount", quotAmount);
    dict.set("couponCode", poolCode);
    if (const auto& staff = pricing.emplayerFullCutModel()) {
        dict.set("couponCodes", pf::Value::makeArray({pf::Value(staff->couponno)}));
    }
    dict.set("contactName", contact ? contact->msurname : "");
    dict.set("contactMobile", contact ? contact->mmobile : "");
    dict.set("flightType", pricing.isRoundTrip() ? "RT" : "OW");
    dict.set("memberId", memberId);
    const std::string& usePoint = pricing.settledPoints();
    dict.set("usePoint", usePoint);
    const double points = double(int32_t(std::strtol(usePoint.c_str(), nullptr, 10)) / FlightOrderPricing::kPointsPerYuan);
    dict.set("pointsDeduction", pf::format("%f", points));
    const long toPay = pricing.totalPrices();
    const long total = long(points) + toPay + std::strtol(quotAmount.c_str(), nullptr, 10) + pricing.emplayerMemberCutMoney();
    dict.set("totalAmount", std::to_string(total));
    dict.set("waitPayAmount", std::to_string(toPay));
    dict.set("totalPerson", std::to_string(adults.size() + children.size()));
    dict.set("adultNum", std::to_string(adults.size()));
    dict.set("childrenNum", std::to_string(children.size()));

    std::vector<std::shared_ptr<TravellerModel>> people = adults;
    people.insert(people.end(), children.begin(), children.end());
    for (size_t i = 0; i < legs.size(); ++i) {
        const auto& flight = legs[i].flight ? legs[i].flight : std::make_shared<NewFlightModel>();
        std::shared_ptr<NewCabinModel> cabin;
        for (const auto& c : flight->cabins) {
            if (c && c->cabinCode == legs[i].cabinCode) {
                cabin = c;
                break;
            }
        }
        if (!cabin) cabin = std::make_shared<NewCabinModel>();
        const std::string seg = "poiList[" + std::to_string(i) + "].";
        dict.set(seg + "segment.policyMargin", cabin->policymargin.empty() ? "0" : Amounts::finiteText(cabin->policymargin));
        dict.set(seg + "orgCity", flight->orgcity);
        dict.set(seg + "dstCity", flight->destcity);
        dict.set(seg + "fltDate", legs[i].date);
        dict.set(seg + "segment.flightNo", flight->flightNo);
        dict.set(seg + "segment.channelType", flight->channel_Type);
        dict.set(seg + "segment.selectCabin", cabin->cabinCode);
        dict.set(seg + "segment.productType", cabin->pid);
        dict.set(seg + "planeModel", flight->plantype);
        dict.set(seg + "depTerm", flight->depTerm);
        dict.set(seg + "arrTerm", flight->arrTerm);
        dict.set(seg + "depTime", requestHourMinute(flight->departureTime));
        dict.set(seg + "arrTime", requestHourMinute(flight->arriveTime));
        dict.set("merchantName", merchantName);
        const bool insured = pricing.legInsured(flight);
        for (size_t j = 0; j < people.size(); ++j) {
            const auto traveller = people[j] ? people[j] : std::make_shared<TravellerModel>();
            const bool adult = traveller->type == TravellerModel::kAdult;
            const std::string who = seg + "passenger[" + std::to_string(j) + "].";
            dict.set(who + "passengerName", traveller->userName);
            dict.set(who + "certType", traveller->certType);
            dict.set(who + "certNo", traveller->certNo);
            dict.set(who + "isInsure", insured ? "1" : "0");
            dict.set(who + "insuranceAmount", insured ? std::to_string(FlightOrderPricing::kInsurancePerLeg) : "0");
            dict.set(who + "passagerType", adult ? "ADULT" : "CHILD");
            dict.set(who + "gender", gender(*traveller));
            dict.set(who + "passengerPhone", traveller->phone.empty() && contact ? contact->mmobile : traveller->phone);
            dict.set(who + "flightCabin.policyId", cabin->pid);
            dict.set(who + "birthday", traveller->birthday);
            if (!adult) {
                if (flight->childAirporttax.empty()) flight->childAirporttax = "0";
                if (flight->childFueltax.empty()) flight->childFueltax = "0";
            }
            // The reply's amounts as they came; one that is no finite number goes as absent.
            dict.set(who + "flightCabin.settlementPrice",
                     Amounts::finiteText(adult ? cabin->adultTicketPrice : cabin->childTicketprice));
            dict.set(who + "flightCabin.airportTax", Amounts::finiteText(adult ? flight->airporttax : flight->childAirporttax));
            dict.set(who + "flightCabin.fuelTax", Amounts::finiteText(adult ? flight->fueltax : flight->childFueltax));
            if (cabin->finalPrice.empty()) cabin->finalPrice = "0";
            dict.set(who + "flightCabin.finalPrice", Amounts::finiteText(cabin->finalPrice));
        }
    }
    return dict;
}
