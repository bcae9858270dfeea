#include "flight/order/FlightOrderPricing.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "core/Amounts.h"
#include "core/booking/RedPacketOrderModel.h"
#include "core/orders/FlightEmplayerFullCutModel.h"
#include "flight/order/FlightCouponModel.h"
#include "flight/order/TRGbsPlaneCouponBean.h"
#include "flight/search/NewCabinModel.h"
#include "flight/search/NewFlightModel.h"
#include "flight/search/ProductOffersModel.h"
#include "platform/foundation/Strings.h"
#include "widgets/FeeLines.h"

namespace {

// A fare or tax of a reply as the fare records hold it: its single-precision value, as a double.
double pricingFloat(const std::string& text) { return double(Amounts::floatValue(text)); }

std::string pointsYuanText(long yuan) { return pf::format("可抵人民币%ld元", yuan); }

// A second pass of the price runs only once: the points were cut back to fit the total.
constexpr int kMaxPriceRuns = 2;

// The cabin of `flight` with the code; nullptr when it has none.
std::shared_ptr<NewCabinModel> legCabin(const std::shared_ptr<NewFlightModel>& flight, const std::string& code) {
    if (!flight) return nullptr;
    auto cabin = std::find_if(flight->cabins.begin(), flight->cabins.end(),
                              [&](const auto& c) { return c && c->cabinCode == code; });
    return cabin != flight->cabins.end() ? *cabin : nullptr;
}

// The fares of one leg: the cabin of `flight` with the code, and the taxes of `taxes`.
std::shared_ptr<ProductOffersModel> legFares(const std::shared_ptr<NewFlightModel>& flight, const std::string& code,
                                             const std::shared_ptr<NewFlightModel>& taxes) {
    auto adult = std::make_shared<ProductOfferAdultModel>();
    auto child = std::make_shared<ProductOffersChildModel>();
    if (auto cabin = legCabin(flight, code)) {
        adult->farePrice = adult->marketFare = pricingFloat(cabin->adultTicketPrice);
        child->farePrice = child->marketFare = pricingFloat(cabin->childTicketprice);
        if (taxes) {
            adult->fuelSurcharge = pricingFloat(taxes->fueltax);
            adult->airportTax = pricingFloat(taxes->airporttax);
            child->fuelSurcharge = pricingFloat(taxes->childFueltax);
            child->airportTax = pricingFloat(taxes->childAirporttax);
        }
    }
    auto product = std::make_shared<ProductOffersModel>();
    product->adultFare = adult;
    product->childFare = child;
    return product;
}

// The same fares of one leg as the total adds them, exactly: in millionths of a yuan of the value
// each text reads as (Amounts::realUnits: " 680" and "680元" 680, no digit 0). The fare records
// above carry them in single precision, for the lines that show them; a total added from those
// would lose a yuan to fen that make whole yuan together ("1280.1" and "49.9" add up to
// 1329.99997). What an adult and what a child pays on the leg, each nothing when a figure of it is
// past the ceiling.
struct LegUnits {
    std::optional<long> adult = 0, child = 0;
};
LegUnits legUnits(const std::shared_ptr<NewFlightModel>& flight, const std::string& code,
                  const std::shared_ptr<NewFlightModel>& taxes) {
    LegUnits leg;
    auto cabin = legCabin(flight, code);
    if (!cabin) return leg;
    const auto fuel = taxes ? Amounts::realUnits(taxes->fueltax) : std::optional<long>(0);
    const auto airport = taxes ? Amounts::realUnits(taxes->airporttax) : std::optional<long>(0);
    const auto fare = Amounts::realUnits(cabin->adultTicketPrice);
    leg.adult = fare && fuel && airport ? std::optional<long>(*fare + *fuel + *airport) : std::nullopt;
    leg.child = Amounts::realUnits(cabin->childTicketprice);
    return leg;
}

// The base of the fare records (fares and taxes in single precision, per person in double
// precision, over the passengers), truncated toward zero: how much a base past the ceiling is.
double floatBase(const std::shared_ptr<ProductOffersModel>& out, const std::shared_ptr<ProductOffersModel>& back,
                 size_t adults, size_t children) {
    double adult = 0, child = 0;
    for (const auto& leg : {out, back}) {
        if (!leg) continue;
        if (leg->adultFare) adult += leg->adultFare->farePrice + leg->adultFare->fuelSurcharge + leg->adultFare->airportTax;
        if (leg->childFare) child += leg->childFare->farePrice;
    }
    return std::trunc(adult * double(adults) + child * double(children));
}

}  // namespace

FlightOrderPricing::FlightOrderPricing() : scoreToMoney_(pointsYuanText(0)) {}

void FlightOrderPricing::setLegs(std::shared_ptr<NewFlightModel> outbound, std::string outboundCabin) {
    outbound_ = std::move(outbound);
    outboundCabin_ = std::move(outboundCabin);
    roundTrip_ = false;
    inbound_ = nullptr;
    inboundCabin_.clear();
}

void FlightOrderPricing::setReturnLeg(std::shared_ptr<NewFlightModel> inbound, std::string inboundCabin) {
    inbound_ = std::move(inbound);
    inboundCabin_ = std::move(inboundCabin);
    roundTrip_ = true;
}

void FlightOrderPricing::setPassengers(size_t adults, size_t children) {
    adults_ = adults;
    children_ = children;
}

bool FlightOrderPricing::setCoupons(std::vector<std::shared_ptr<FlightCouponModel>> coupons) {
    redPecket_ = std::move(coupons);
    redPacketStatesArray_.assign(redPecket_.size(), false);
    auto listedAt = [this](const std::string& id) {
        return std::find_if(redPecket_.begin(), redPecket_.end(), [&](const auto& c) { return c && c->cardId == id; });
    };
    const size_t chosen = usedRedPackMutArr_.size();
    std::erase_if(usedRedPacket_, [&](const std::string& id) { return listedAt(id) == redPecket_.end(); });
    std::erase_if(usedRedPackMutArr_, [&](const auto& used) { return !used || listedAt(used->poolCode) == redPecket_.end(); });
    // A chosen coupon the list still holds keeps its tick, wherever the list now has it.
    for (const auto& id : usedRedPacket_) redPacketStatesArray_[size_t(listedAt(id) - redPecket_.begin())] = true;
    return usedRedPackMutArr_.size() != chosen;
}

bool FlightOrderPricing::setBalance(long points) {
    orignalVIPScore_ = points;
    // The points applied never pass what the member holds now (an order may have spent them since
    // they were chosen): cut to the balance in 500s. The points row explains those applied (none
    // before any were set).
    const long most = std::max(0L, points) / kPointsPerYuan * kPointsPerYuan;
    const bool cut = Amounts::integerValue(vipScore_) > most;
    if (cut) {
        vipScore_ = std::to_string(most);
        scoreToMoney_ = pointsYuanText(most / kPointsPerYuan);
    }
    usedVIPScore_ = vipScore_.empty() ? "0" : vipScore_;
    return cut;
}

bool FlightOrderPricing::isOutsideSupplied(const std::shared_ptr<NewFlightModel>& flight) {
    return flight && flight->channel_Type == k51Book;
}

bool FlightOrderPricing::allLegsOutsideSupplied() const {
    if (!roundTrip_) return isOutsideSupplied(outbound_);
    return isOutsideSupplied(outbound_) && isOutsideSupplied(inbound_);
}

bool FlightOrderPricing::checkIfCanSelectChild() const {
    if (isOutsideSupplied(outbound_)) return false;
    if (roundTrip_ && isOutsideSupplied(inbound_)) return false;
    return true;
}

bool FlightOrderPricing::legInsured(const std::shared_ptr<NewFlightModel>& flight) const {
    return isYiWaiXian_ && !isOutsideSupplied(flight);
}

// ---------------------------------------------------------------------------------------------
// Coupons and points

std::optional<std::string> FlightOrderPricing::useRedPacketForPrice(long price, size_t index) {
    if (index >= redPecket_.size()) return std::nullopt;
    const auto& coupon = redPecket_[index];
    // A coupon worth nothing (its value's integer value 0) would be spent for nothing: never taken.
    if (price < 1) return std::string();
    if (coupon->coupon().hasMinimumSpend()) {
        // The minimum by its integer value, whatever follows its digits: "500.505" and "500元" are
        // reached by a total of 500, one below zero or none asks no spend, and one past the ceiling
        // is reached by no total, nor is any minimum by a total past it. The warning names the
        // minimum's integer value as written out, however long.
        const std::string& written = coupon->coupon().moneyHightline;
        const long minimum = Amounts::requiredValue(written);
        if (totalPrices_ < minimum || (minimum > 0 && totalPastCeiling())) return Amounts::integerText(written);
    }
    if (!usedRedPacket_.empty()) {
        usedRedPackMutArr_.clear();
        usedRedPacket_.clear();
        redPacketStatesArray_.assign(redPecket_.size(), false);
    }
    usedRedPacket_.push_back(coupon->cardId);
    if (index < redPacketStatesArray_.size()) redPacketStatesArray_[index] = true;
    auto used = std::make_shared<RedPacketOrderModel>();
    used->poolCode = coupon->cardId;
    used->quotAmount = std::to_string(price);
    usedRedPackMutArr_.push_back(used);
    return std::nullopt;
}

void FlightOrderPricing::deuseRedPacketForPrice(size_t index) {
    if (index >= redPecket_.size()) return;
    const std::string id = redPecket_[index]->cardId;
    usedRedPacket_.erase(std::remove(usedRedPacket_.begin(), usedRedPacket_.end(), id), usedRedPacket_.end());
    if (index < redPacketStatesArray_.size()) redPacketStatesArray_[index] = false;
    auto used = std::find_if(usedRedPackMutArr_.begin(), usedRedPackMutArr_.end(),
                             [&](const auto& m) { return m->poolCode == id; });
    if (used != usedRedPackMutArr_.end()) usedRedPackMutArr_.erase(used);
}

void FlightOrderPricing::setPointsSwitch(bool on) {
    shouldRemainSwitchOn_ = on;
    if (!on) {
        usedVIPScore_ = "0";
        vipScore_ = "0";
        return;
    }
    const long balance = orignalVIPScore_;
    const long most = orangePricePassYouHuiQ_;
    const long used = double(balance) / kPointsPerYuan > double(most) ? most * kPointsPerYuan
                                                                       : balance / kPointsPerYuan * kPointsPerYuan;
    usedVIPScore_ = std::to_string(used);
    scoreToMoney_ = pointsYuanText(used / kPointsPerYuan);
    vipScore_ = usedVIPScore_;
}

void FlightOrderPricing::enterPoints(const std::string& text) {
    usedVIPScore_ = text;
    // The typed points by their integer value, which stays at the largest long however many digits
    // come: a figure longer than any amount is above every balance too.
    if (Amounts::leadingInteger(text) > orignalVIPScore_) {
        usedVIPScore_ = std::to_string(orignalVIPScore_ / kPointsPerYuan * kPointsPerYuan);
        vipScore_ = usedVIPScore_;
    }
    if (text.empty()) usedVIPScore_ = "0";
    const long entered = Amounts::integerValue(usedVIPScore_);
    scoreToMoney_ = entered >= kPointsPerYuan ? pointsYuanText(entered / kPointsPerYuan) : std::string(kPointsTooFew);
    if (double(entered) / kPointsPerYuan > double(orangePricePassYouHuiQ_)) {
        usedVIPScore_ = std::to_string(orangePricePassYouHuiQ_ * kPointsPerYuan);
        scoreToMoney_ = pointsYuanText(orangePricePassYouHuiQ_);
    }
    usedVIPScore_ = std::to_string(Amounts::integerValue(usedVIPScore_) / kPointsPerYuan * kPointsPerYuan);
    vipScore_ = usedVIPScore_;
}

const std::string& FlightOrderPricing::settledPoints() {
    if (vipScore_.empty()) vipScore_ = "0";
    return vipScore_;
}

// ---------------------------------------------------------------------------------------------
// The computation

bool FlightOrderPricing::refreshPrice() {
    bool pointsCut = false;
    for (int run = 0; run < kMaxPriceRuns; ++run) {
        oneProduct_ = legFares(outbound_, outboundCabin_, outbound_);
        if (roundTrip_) roundProduct_ = legFares(inbound_, inboundCabin_, outbound_);
        // A person's fares and taxes, in millionths of a yuan; the base truncated once, toward zero.
        const std::optional<long> units = baseUnits();
        basePastCeiling_ = !units || *units > Amounts::kCeiling * Amounts::kSentUnit ||
                           *units < -Amounts::kCeiling * Amounts::kSentUnit;
        // Past the ceiling the base is only compared with (never reached by what is within it, never
        // shown): the bar shows how much it is by the fare records (shownTotal).
        const double shownBase = units ? double(*units / Amounts::kSentUnit)
                                       : floatBase(oneProduct_, roundTrip_ ? roundProduct_ : nullptr, adults_, children_);
        const long base = !basePastCeiling_ ? *units / Amounts::kSentUnit
                                            : shownBase < 0 ? -Amounts::kPastCeiling : Amounts::kPastCeiling;
        totalPrices_ = base;
        for (const auto& bean : usedCouponMutArr_) totalPrices_ -= Amounts::integerValue(bean->couponMoney);
        if (emplayerFullCutModel_) {
            const long threshold = emplayerFullCutModel_->threshold();
            const long cut = Amounts::integerValue(emplayerFullCutModel_->fullsubtract);
            // A base past the ceiling reaches no threshold.
            const long applied = (!basePastCeiling_ && threshold != 0 && base / threshold >= 1) ? cut : 0;
            totalPrices_ -= applied;
            emplayerMemberCutMoney_ = applied;
        }
        const long passengers = long(adults_ + children_);
        if (isYiWaiXian_ && passengers > 0) {
            if (!roundTrip_) {
                if (!isOutsideSupplied(outbound_)) totalPrices_ += kInsurancePerLeg * passengers;
            } else {
                const int outside = int(isOutsideSupplied(outbound_)) + int(isOutsideSupplied(inbound_));
                if (outside == 0) totalPrices_ += 2 * kInsurancePerLeg * passengers;
                if (outside == 1) totalPrices_ += kInsurancePerLeg * passengers;
            }
        }
        if (passengers == 0) totalPrices_ = 0;
        if (shouldRedPacketSwichOn_) {
            usedRedPackAmount_ = 0;
            for (const auto& coupon : usedRedPackMutArr_) usedRedPackAmount_ += Amounts::integerValue(coupon->quotAmount);
            totalPrices_ -= usedRedPackAmount_;
        }
        orangePricePassYouHuiQ_ = totalPrices_;
        shownTotal_ = shownBase + double(totalPrices_ - base);
        if (shouldRemainSwitchOn_) {
            totalPrices_ -= Amounts::integerValue(vipScore_) / kPointsPerYuan;
            shownTotal_ -= double(Amounts::integerValue(vipScore_) / kPointsPerYuan);
            if (totalPrices_ < 0 && run + 1 < kMaxPriceRuns) {
                const long yuan = Amounts::integerValue(vipScore_) / kPointsPerYuan + totalPrices_;
                usedVIPScore_ = std::to_string(yuan * kPointsPerYuan);
                scoreToMoney_ = pointsYuanText(yuan);
                vipScore_ = usedVIPScore_;
                pointsCut = true;
                continue;  // once more with the points that fit
            }
        }
        break;
    }
    return pointsCut;
}

std::optional<long> FlightOrderPricing::baseUnits() const {
    const LegUnits out = legUnits(outbound_, outboundCabin_, outbound_);
    const LegUnits back = roundTrip_ ? legUnits(inbound_, inboundCabin_, outbound_) : LegUnits{};
    // What a passenger kind pays counts only when it has passengers; each figure is within the
    // ceiling, so the sums per person stay in range.
    if ((adults_ > 0 && !(out.adult && back.adult)) || (children_ > 0 && !(out.child && back.child))) return std::nullopt;
    const long adult = adults_ > 0 ? *out.adult + *back.adult : 0;
    const long child = children_ > 0 ? *out.child + *back.child : 0;
    long adults = 0, children = 0, units = 0;
    if (__builtin_mul_overflow(adult, long(adults_), &adults) || __builtin_mul_overflow(child, long(children_), &children) ||
        __builtin_add_overflow(adults, children, &units)) {
        return std::nullopt;
    }
    return units;
}

bool FlightOrderPricing::totalPastCeiling() const {
    return basePastCeiling_ || totalPrices_ > Amounts::kCeiling;
}

std::string FlightOrderPricing::totalText() const {
    if (!basePastCeiling_) return std::to_string(totalPrices_);
    return pf::format("%.0f", shownTotal_);
}

std::string FlightOrderPricing::insuranceText() const {
    const size_t passengers = adults_ + children_;
    if (!isYiWaiXian_ || passengers == 0) return "";
    return std::to_string(passengers * size_t(roundTrip_ ? 2 * kInsurancePerLeg : kInsurancePerLeg));
}

std::vector<FlightOrderPricing::PriceLine> FlightOrderPricing::priceLines() const {
    std::vector<PriceLine> lines;
    const unsigned long adults = adults_;
    const unsigned long children = children_;
    const long passengers = long(adults_ + children_);
    auto fare = [](const std::shared_ptr<ProductOffersModel>& p, bool adult) -> double {
        if (!p) return 0;
        if (adult) return p->adultFare ? p->adultFare->farePrice : 0;
        return p->childFare ? p->childFare->farePrice : 0;
    };
    lines.push_back({"成人票", pf::format("￥%.0f * %lu", fare(oneProduct_, true), adults)});
    if (children > 0) lines.push_back({"儿童票", pf::format("￥%.0f * %lu", fare(oneProduct_, false), children)});
    if (roundTrip_) {
        lines.push_back({"成人票(返程)", pf::format("￥%0.f * %lu", fare(roundProduct_, true), adults)});
        if (children > 0) lines.push_back({"儿童票(返程)", pf::format("￥%0.f * %lu", fare(roundProduct_, false), children)});
    }
    double fund = 0;
    if (oneProduct_ && oneProduct_->adultFare) fund = oneProduct_->adultFare->airportTax + oneProduct_->adultFare->fuelSurcharge;
    lines.push_back({"民航发展基金", pf::format("￥%lu * %lu", (unsigned long)fund, roundTrip_ ? adults * 2 : adults)});
    if (isYiWaiXian_ && passengers > 0 && !allLegsOutsideSupplied()) {
        long count = passengers;
        if (roundTrip_) {
            const bool oneOutside = isOutsideSupplied(outbound_) || isOutsideSupplied(inbound_);
            count = oneOutside ? passengers : passengers * 2;
        }
        lines.push_back({"航空意外险", pf::format("￥30 * %ld", count)});
    }
    if (usedRedPackAmount_ >= 1 && shouldRedPacketSwichOn_) {
        lines.push_back({"代金券", pf::format("-￥%lu", (unsigned long)usedRedPackAmount_)});
    }
    const long points = Amounts::integerValue(vipScore_);
    if (points >= kPointsPerYuan && shouldRemainSwitchOn_) {
        lines.push_back({"积分", pf::format("-￥%lu", (unsigned long)(points / kPointsPerYuan))});
    }
    if (emplayerFullCutModel_) lines.push_back({"员工特权", pf::format("-￥%ld", emplayerMemberCutMoney_)});
    // The lines show fares rounded and the fund truncated, while the total adds them exactly: what
    // they leave out of the total is named below them, as on every breakdown of a flight order.
    FeeLines shown;
    for (const auto& line : lines) shown.add(line.title, line.amount);
    shown = heldToWhatIsPaid(std::move(shown),
                             {.paid = totalPrices_, .orderTotal = "", .staffCut = emplayerMemberCutMoney_, .chargesStay = true});
    lines.clear();
    for (size_t i = 0; i < shown.titles.size() && i < shown.contents.size(); ++i) {
        lines.push_back({shown.titles[i], shown.contents[i]});
    }
    return lines;
}
