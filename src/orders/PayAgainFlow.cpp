#include "orders/PayAgainFlow.h"

#include <cstdio>

#include "base/BaseViewController.h"
#include "base/Router.h"
#include "base/Routes.h"
#include "base/screens/FlightScreens.h"
#include "base/screens/HotelScreens.h"
#include "core/Amounts.h"
#include "core/GlobalUtils+Lookups.h"
#include "core/SharedSelf.h"
#include "core/booking/TravellerModel.h"
#include "core/orders/PCMNWE+Orders.h"
#include "core/orders/PCMOrderListModel.h"
#include "core/IntegerTexts.h"
#include "orders/OrderViewKit.h"
#include "platform/foundation/DateFormatter.h"
#include "platform/foundation/Strings.h"
#include "widgets/ViewLoading.h"

namespace PayAgainFlow {

namespace {

// The order as the payment page takes it: travellers by kind with the fares and taxes of the last
// passenger of each kind, the price lines and the coupon facts.
struct PagePlan {
    Routes::FlightOrderPay params;
    std::string adultPrice, childPrice;
    std::string adultTax = "0", childTax = "0";  // integer values written out (IntegerTexts.h)
};

void addLine(Routes::FlightOrderPay& p, const std::string& title, const std::string& content) {
    p.headTitleArray.push_back(title);
    p.headContentArray.push_back(content);
}

void takePassengers(PagePlan& plan, const PCMFlightOrderModel& order) {
    for (const auto& passenger : order.flightPassengers) {
        if (!passenger) continue;
        auto traveller = std::make_shared<TravellerModel>();
        traveller->userName = passenger->passengerName;
        traveller->certType = passenger->certType;
        traveller->certNo = passenger->certNo;
        const auto& cabin = passenger->flightCabin;
        const std::string tax = cabin ? IntegerTexts::sum(Amounts::shownIntegerValue(cabin->fuelTax), Amounts::shownIntegerValue(cabin->airportTax)) : "0";
        const std::string price = cabin ? cabin->tktPrice : std::string();
        if (passenger->isAdult()) {
            traveller->type = "1";
            plan.adultTax = tax;
            plan.adultPrice = price;
            plan.params.adultArray.push_back(traveller);
        } else {
            traveller->type = "2";
            plan.childTax = tax;
            plan.childPrice = price;
            plan.params.childrenArray.push_back(traveller);
        }
    }
}

void addFareLines(PagePlan& plan, const std::string& isInsure) {
    auto& p = plan.params;
    const size_t adults = p.adultArray.size(), children = p.childrenArray.size();
    // A fare by its float value in single precision, "%.0f".
    addLine(p, "成人票", pf::format("￥%.0f * %zu", double(Amounts::floatValue(plan.adultPrice)), adults));
    if (children > 0) {
        addLine(p, "儿童票", pf::format("￥%.0f * %zu", double(Amounts::floatValue(plan.childPrice)), children));
    }
    if (IntegerTexts::positive(plan.childTax) && children > 0) {
        addLine(p, "民航发展基金", pf::format("￥%s * %zu(成人)，￥%s * %zu(儿童)", plan.adultTax.c_str(), adults,
                                              plan.childTax.c_str(), children));
    } else {
        addLine(p, "民航发展基金", pf::format("￥%s * %zu", plan.adultTax.c_str(), adults));
    }
    if (isInsure == "1") addLine(p, "意外险", pf::format("￥%d * %zu", 30, adults + children));
}

void addVoucherLine(Routes::FlightOrderPay& p, const std::string& couponAmount) {
    if (Amounts::integerValue(couponAmount) >= 1) addLine(p, "代金券", "-￥" + couponAmount);
}

void addPointsLine(Routes::FlightOrderPay& p, const std::string& title, const std::string& points) {
    const long value = Amounts::integerValue(points);
    if (value >= 500) addLine(p, title, pf::format("-￥%.0f", double(value / 500)));
}

// A staff discount coupon's share (`coupontype` "2"): the float value of its amount in single
// precision; nothing below zero and nothing past the ceiling, as no cut counts there.
double discountShare(const std::string& amount) {
    const float value = Amounts::floatValue(amount);
    return value > 0 && Amounts::realUnits(amount) ? double(value) : 0;
}

// The staff coupons of the all-flight-orders screen: their cuts added up in double precision into
// "员工特权"; a coupon of another kind shows as a voucher line of its own.
void addStaffLines(Routes::FlightOrderPay& p, const PCMFlightOrderModel& order) {
    double sum = 0;
    for (const auto& coupon : order.couponList) {
        if (!coupon) continue;
        if (coupon->coupontype == "1") {
            sum += double(Amounts::integerValue(coupon->fullsubtract));
        } else if (coupon->coupontype == "2") {
            sum += discountShare(coupon->couponamount);
        } else if (coupon->coupontype == "3") {
            sum += double(Amounts::integerValue(coupon->couponamount));
        } else {
            addLine(p, "代金券", "-￥" + coupon->couponamount);
        }
    }
    if (sum > 0) addLine(p, "员工特权", pf::format("-￥%.0f", sum));
}

Routes::FlightOrderPay pagePlan(Starter starter, const std::string& orderNum, long due,
                                const PCMFlightOrderModel& fresh, const PCMFlightOrderModel* loaded) {
    PagePlan plan;
    auto& p = plan.params;
    p.orderNum = orderNum;
    p.isRoundTrip = false;
    p.currentDate = pf::DateFormatter::parse(fresh.orderTime, "yyyy-MM-dd HH:mm:ss");
    p.contactPhoneNum = fresh.flightContact ? fresh.flightContact->mobilePhone : std::string();
    takePassengers(plan, fresh);
    const std::string isInsure =
        !fresh.flightPassengers.empty() && fresh.flightPassengers.front() ? fresh.flightPassengers.front()->isInsure
                                                                          : std::string();
    addFareLines(plan, isInsure);
    p.useCoupon = Amounts::integerValue(fresh.couponAmount) >= 1 || Amounts::integerValue(fresh.points) > 0;
    p.totalPrices = due;
    p.orderTotal = fresh.totalAmount;

    if (starter == Starter::OrderDetail) {
        const auto* shown = loaded ? loaded : &fresh;
        p.orderTotal = shown->totalAmount;
        if (!shown->flightSegments.empty() && shown->flightSegments.front()) {
            const auto& first = *shown->flightSegments.front();
            p.orgcity = first.dispartureCityCode;
            p.destcity = first.arrivalCityCode;
            p.departureTime = first.departureDate;
            p.arriveTime = first.arrivalDate;
        }
        addVoucherLine(p, shown->couponAmount);
        addPointsLine(p, "积分抵现", fresh.points);
        p.emplayerFullCutModel = shown->staffCoupon();
        p.emplayerMemberCutMoney = shown->staffCut();
        return p;
    }
    if (!fresh.flightSegments.empty() && fresh.flightSegments.front()) {
        const auto& first = *fresh.flightSegments.front();
        p.orgcity = GlobalUtils::getCityNameWithCityCode(first.disparture).value_or("");
        p.destcity = GlobalUtils::getCityNameWithCityCode(first.arrival).value_or("");
        p.departureTime = pf::substringTo(first.departureDate, 16);
        p.arriveTime = pf::substringTo(first.arrivalDate, 16);
    }
    if (starter == Starter::WaitPay) {
        addVoucherLine(p, fresh.couponAmount);
        addPointsLine(p, "积分", fresh.points);
        // No line of this screen's shows the staff cut: handed over, the page names it where the
        // lines leave it out, "员工特权", as the other screens name it.
        p.emplayerMemberCutMoney = fresh.staffCut();
    } else {
        addPointsLine(p, "积分", fresh.points);
        addStaffLines(p, fresh);
        p.emplayerMemberCutMoney = -1;
    }
    return p;
}

}  // namespace

void payFlight(BaseViewController& screen, Starter starter, const std::string& orderNum, const std::string& payAmount,
               std::shared_ptr<PCMFlightOrderModel> loaded) {
    ViewLoading::beginLoading(screen.view());
    std::weak_ptr<BaseViewController> weak = sharedSelf(&screen);
    screen.requests().add(PCMNWE::flightOrderInfoWithOorderNum(
        orderNum, [weak, starter, orderNum, payAmount, loaded](const ServiceReply& reply) {
            auto s = weak.lock();
            if (!s) return;
            ViewLoading::endLoading(s->view());
            if (reply.failed() || reply.code.empty()) return;
            if (!reply.accepted()) return s->customAlert(reply.message);
            auto fresh = reply.record<PCMFlightOrderModel>();
            if (!fresh) return;
            // What is paid is the integer value of the amount the order waits for as the service
            // gave it (the detail: as it shows it), its fen dropped, when that is above 0; nothing
            // at all otherwise.
            const auto due = Amounts::integerDebit(starter == Starter::OrderDetail ? payAmount : fresh->waitPayAmount);
            if (!due) return s->customAlert(Routes::kPayProblem);
            Router::push(*s, Routes::kFlightOrderPay, pagePlan(starter, orderNum, *due, *fresh, loaded.get()));
        }));
}

void payHotel(BaseViewController& screen, const PCMOrderListModel& item) {
    auto pay = Routes::hotelPayOf(item);
    if (!pay) return screen.customAlert(Routes::kPayProblem);
    Router::push(screen, Routes::kHotelPay, *pay);
}

}  // namespace PayAgainFlow
