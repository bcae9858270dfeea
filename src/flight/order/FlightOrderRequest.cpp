#include "flight/order/FlightOrderRequest.h"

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

PCMNWE::FlightOrderParameters FlightOrderRequest::parameters(FlightOrderPricing& pricing) const {
    PCMNWE::FlightOrderParameters order;
    // The coupon counts only while its switch is on.
    if (pricing.shouldRedPacketSwichOn()) {
        for (const auto& coupon : pricing.usedRedPackMutArr()) {
            if (!coupon) continue;
            order.couponAmount = Amounts::finiteText(coupon->quotAmount);
            order.couponCode = coupon->poolCode;
        }
    }
    if (const auto& staff = pricing.emplayerFullCutModel()) order.staffCouponCode = staff->couponno;
    order.contactName = contact ? contact->msurname : "";
    order.contactMobile = contact ? contact->mmobile : "";
    order.roundTrip = pricing.isRoundTrip();
    order.memberId = memberId;
    order.usePoint = pricing.settledPoints();
    order.pointsDeduction = double(Amounts::integerValue(order.usePoint) / FlightOrderPricing::kPointsPerYuan);
    order.waitPayAmount = pricing.totalPrices();
    order.totalAmount = long(order.pointsDeduction) + order.waitPayAmount +
                        Amounts::integerValue(order.couponAmount) + pricing.emplayerMemberCutMoney();
    order.adultNum = adults.size();
    order.childrenNum = children.size();
    order.merchantName = merchantName;

    std::vector<std::shared_ptr<TravellerModel>> people = adults;
    people.insert(people.end(), children.begin(), children.end());
    for (const auto& chosen : legs) order.legs.push_back(leg(chosen, people, pricing, order.fareBelowZero));
    return order;
}

PCMNWE::FlightOrderParameters::Leg FlightOrderRequest::leg(const Leg& chosen, const Travellers& people,
                                                            const FlightOrderPricing& pricing, bool& fareBelowZero) const {
    const auto& flight = chosen.flight ? chosen.flight : std::make_shared<NewFlightModel>();
    std::shared_ptr<NewCabinModel> cabin;
    for (const auto& c : flight->cabins) {
        if (c && c->cabinCode == chosen.cabinCode) {
            cabin = c;
            break;
        }
    }
    if (!cabin) cabin = std::make_shared<NewCabinModel>();
    PCMNWE::FlightOrderParameters::Leg out;
    out.policyMargin = cabin->policymargin.empty() ? "0" : Amounts::finiteText(cabin->policymargin);
    out.orgCity = flight->orgcity;
    out.dstCity = flight->destcity;
    out.fltDate = chosen.date;
    out.flightNo = flight->flightNo;
    out.channelType = flight->channel_Type;
    out.selectCabin = cabin->cabinCode;
    out.productType = cabin->pid;
    out.planeModel = flight->plantype;
    out.depTerm = flight->depTerm;
    out.arrTerm = flight->arrTerm;
    out.depTime = requestHourMinute(flight->departureTime);
    out.arrTime = requestHourMinute(flight->arriveTime);
    const bool insured = pricing.legInsured(flight);
    for (const auto& person : people) {
        const auto traveller = person ? person : std::make_shared<TravellerModel>();
        PCMNWE::FlightOrderParameters::Passenger p;
        p.adult = traveller->type == TravellerModel::kAdult;
        p.passengerName = traveller->userName;
        p.certType = traveller->certType;
        p.certNo = traveller->certNo;
        p.isInsure = insured;
        p.insuranceAmount = insured ? FlightOrderPricing::kInsurancePerLeg : 0;
        p.gender = gender(*traveller);
        p.passengerPhone = traveller->phone.empty() && contact ? contact->mmobile : traveller->phone;
        p.policyId = cabin->pid;
        p.birthday = traveller->birthday;
        if (!p.adult) {
            if (flight->childAirporttax.empty()) flight->childAirporttax = "0";
            if (flight->childFueltax.empty()) flight->childFueltax = "0";
        }
        // The reply's amounts as they came; one that is no finite number goes as absent. One below
        // zero by its float value, whatever its digits, refuses the order.
        const std::string& fare = p.adult ? cabin->adultTicketPrice : cabin->childTicketprice;
        const std::string& airportTax = p.adult ? flight->airporttax : flight->childAirporttax;
        const std::string& fuelTax = p.adult ? flight->fueltax : flight->childFueltax;
        if (cabin->finalPrice.empty()) cabin->finalPrice = "0";
        for (const std::string& amount : {fare, airportTax, fuelTax, std::string(cabin->finalPrice)}) {
            if (Amounts::realValue(amount) < 0) fareBelowZero = true;
        }
        p.settlementPrice = Amounts::finiteText(fare);
        p.airportTax = Amounts::finiteText(airportTax);
        p.fuelTax = Amounts::finiteText(fuelTax);
        p.finalPrice = Amounts::finiteText(cabin->finalPrice);
        out.passengers.push_back(std::move(p));
    }
    return out;
}
