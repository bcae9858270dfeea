#pragma once
// FlightOrderPricing: the money of the flight order form, apart from the screen. The form hands
// it the booked legs and the passenger counts; the member's offers (the accident insurance, the
// chosen coupon and its switch, the points and their switch) live here, with the staff full-cut
// rule of the member and the rules that choose and limit them.
//
// refreshPrice(), in this order: the fares of the chosen cabins per adult (fare, fuel, airport
// tax; a round trip adds the return fare and the outbound taxes again) and per child (fares only),
// their sum over the passengers truncated once; the cash coupons of `usedCouponMutArr`; the staff
// cut once when that base reaches its threshold; insurance 30 yuan per passenger and leg that is
// not "51BOOK"; 0 without passengers; the coupon while its switch is on; then (the most the points
// may pay) the points at 500 a yuan while their switch is on, cut back once to what is left when
// they would pay more. Money is whole yuan: a coupon, a staff cut and the points count by their
// integer value (Amounts::integerValue, nothing past the ceiling), a coupon's minimum spend and the
// staff rule's threshold as figures to reach (Amounts::requiredValue, never reached past the
// ceiling). A fare or a tax is read as its float value (Amounts::floatValue: " 680" and "680元"
// are 680): the fare records the price lines show hold it in single precision, the base adds the
// same values exactly (Amounts::realUnits). A base past the ceiling (a fare or a tax past it, or
// their sum) reaches no threshold and no minimum, and neither does a total past it: no order is
// made of it (totalPastCeiling); the bar shows how much it is by the fare records (totalText).
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class FlightCouponModel;
class FlightEmplayerFullCutModel;
class NewFlightModel;
class ProductOffersModel;
class RedPacketOrderModel;
class TRGbsPlaneCouponBean;

class FlightOrderPricing {
public:
    static constexpr long kPointsPerYuan = 500;
    static constexpr long kInsurancePerLeg = 30;
    static constexpr const char* k51Book = "51BOOK";
    static constexpr const char* kPointsTooFew = "此积分不足1元哦";

    // One line of the price detail: its title and its amount text.
    struct PriceLine {
        std::string title, amount;
        bool operator==(const PriceLine&) const = default;
    };

    // ---- What the form hands over ----
    FlightOrderPricing();
    // The legs: the outbound flight and the code of its chosen cabin, one way; a return leg makes
    // the order a round trip.
    void setLegs(std::shared_ptr<NewFlightModel> outbound, std::string outboundCabin);
    void setReturnLeg(std::shared_ptr<NewFlightModel> inbound, std::string inboundCabin);
    void setPassengers(size_t adults, size_t children);
    void setStaffRule(std::shared_ptr<FlightEmplayerFullCutModel> rule) { emplayerFullCutModel_ = std::move(rule); }
    const std::shared_ptr<FlightEmplayerFullCutModel>& emplayerFullCutModel() const { return emplayerFullCutModel_; }
    // The member's coupons, as the coupon list came. A chosen coupon the list still holds (by its
    // id) stays chosen and ticked; one it no longer holds (spent on an order, gone) is given up.
    // Answers whether one was given up: the total is then to be worked out again.
    bool setCoupons(std::vector<std::shared_ptr<FlightCouponModel>> coupons);
    const std::vector<std::shared_ptr<FlightCouponModel>>& redPecket() const { return redPecket_; }
    // The member's usable points as the balance reply gives them (at start-up, and again after an
    // order). Points applied beyond them (spent on that order) are cut to the balance in 500s, and
    // the points chosen are those applied; answers whether they were cut, the total then to be
    // worked out again.
    bool setBalance(long points);
    long orignalVIPScore() const { return orignalVIPScore_; }

    bool isRoundTrip() const { return roundTrip_; }
    // Whether a leg is sold by the outside supplier ("51BOOK").
    static bool isOutsideSupplied(const std::shared_ptr<NewFlightModel>& flight);
    // Every leg of the order is sold by the outside supplier.
    bool allLegsOutsideSupplied() const;
    // Child tickets may be chosen: no leg is sold by the outside supplier.
    bool checkIfCanSelectChild() const;

    // ---- The member's offers ----
    bool isYiWaiXian() const { return isYiWaiXian_; }
    void setYiWaiXian(bool on) { isYiWaiXian_ = on; }
    // Insurance of one passenger on one leg: 30 while insured and the leg is not "51BOOK".
    bool legInsured(const std::shared_ptr<NewFlightModel>& flight) const;

    // Ticks the coupon at `index`, worth `price` yuan (the integer value of its amount), in place of
    // any chosen one. Refused, nothing changing: a coupon worth nothing (it would be spent for no
    // yuan off), and a coupon with a minimum spend that the current total does not reach, compared
    // by the minimum's integer value ("500.505" is reached by 500). The answer to a refusal is the
    // minimum as the warning names it, its integer value written out ("500", "99999999999",
    // "100000000000000000000" for the number 1e20), or "" when there is none to name (a coupon
    // worth nothing). The minimum counts by the digits it starts with ("600元" 600, " 600" 600,
    // "1e3" 1); one below zero or without digits asks no spend, one past the ceiling is never
    // reached (Amounts::requiredValue), and no minimum is reached by a total past the ceiling.
    std::optional<std::string> useRedPacketForPrice(long price, size_t index);
    // Gives the coupon at `index` up.
    void deuseRedPacketForPrice(size_t index);
    bool shouldRedPacketSwichOn() const { return shouldRedPacketSwichOn_; }
    void setRedPacketSwitch(bool on) { shouldRedPacketSwichOn_ = on; }
    const std::vector<bool>& redPacketStatesArray() const { return redPacketStatesArray_; }
    const std::vector<std::shared_ptr<RedPacketOrderModel>>& usedRedPackMutArr() const { return usedRedPackMutArr_; }

    // The points switch: on proposes the balance in 500s, capped at the total after offers; off
    // applies none.
    void setPointsSwitch(bool on);
    bool shouldRemainSwitchOn() const { return shouldRemainSwitchOn_; }
    // The points typed in the amount field: capped at the balance in 500s (however many digits
    // were typed), then at the total after offers, and rounded down to 500s; `scoreToMoney`
    // explains them.
    void enterPoints(const std::string& text);
    // The points applied ("" before any were set), the points chosen, and their explanation.
    const std::string& vipScore() const { return vipScore_; }
    const std::string& usedVIPScore() const { return usedVIPScore_; }
    const std::string& scoreToMoney() const { return scoreToMoney_; }
    // The points applied as the order sends them: "0" when none were ever set (it stays so).
    const std::string& settledPoints();

    // After an order was made: the cash coupons are spent.
    void clearCashCoupons() { usedCouponMutArr_.clear(); }

    // ---- The computation ----
    // Runs the computation; answers whether the points were cut back to fit the total.
    bool refreshPrice();
    long totalPrices() const { return totalPrices_; }
    // The base or the total is past the ceiling: no order is made of it. Its `totalPrices` is then
    // only a value to compare with (past every amount within the ceiling, with the base's sign).
    bool totalPastCeiling() const;
    // The total as the bar shows it: `totalPrices`, or past the ceiling the total of the fare
    // records' values ("%.0f": "100000002004087734272" for a fare of 1e20, "inf" for one past
    // what a float holds).
    std::string totalText() const;
    long emplayerMemberCutMoney() const { return emplayerMemberCutMoney_; }
    long usedRedPackAmount() const { return usedRedPackAmount_; }
    const std::shared_ptr<ProductOffersModel>& oneProduct() const { return oneProduct_; }
    const std::shared_ptr<ProductOffersModel>& roundProduct() const { return roundProduct_; }
    // Insurance of the whole order, in yuan ("" without insurance or passengers), as the payment
    // page shows it.
    std::string insuranceText() const;

    // The price detail's lines, in order: the fares per passenger kind and leg, the fund, the
    // insurance, the coupon, the points and the staff cut; then what they leave out of the total
    // named below them (widgets/FeeLines.h, the lines staying as they are: fares shown rounded and
    // the fund truncated make "其他费用" "￥1" when 680.3 and 49.7 are paid as 730), so that they add
    // up, as they read, to what the bar shows and the order pays.
    std::vector<PriceLine> priceLines() const;

private:
    // The base in millionths of a yuan, exactly; nothing when a fare or a tax it counts is past the
    // ceiling, or the sum is out of a long's range.
    std::optional<long> baseUnits() const;

    std::shared_ptr<NewFlightModel> outbound_, inbound_;
    std::string outboundCabin_, inboundCabin_;
    bool roundTrip_ = false;
    size_t adults_ = 0, children_ = 0;
    std::shared_ptr<FlightEmplayerFullCutModel> emplayerFullCutModel_;
    std::vector<std::shared_ptr<TRGbsPlaneCouponBean>> usedCouponMutArr_;
    bool isYiWaiXian_ = true;

    std::vector<std::shared_ptr<FlightCouponModel>> redPecket_;
    std::vector<bool> redPacketStatesArray_;
    std::vector<std::string> usedRedPacket_;
    std::vector<std::shared_ptr<RedPacketOrderModel>> usedRedPackMutArr_;
    bool shouldRedPacketSwichOn_ = false;

    long orignalVIPScore_ = 0;
    std::string usedVIPScore_, vipScore_, scoreToMoney_;
    bool shouldRemainSwitchOn_ = false;

    std::shared_ptr<ProductOffersModel> oneProduct_, roundProduct_;
    long totalPrices_ = 0;
    bool basePastCeiling_ = false;
    double shownTotal_ = 0;  // the total by the fare records' values, shown past the ceiling
    long emplayerMemberCutMoney_ = 0;
    long usedRedPackAmount_ = 0;
    long orangePricePassYouHuiQ_ = 0;
};
