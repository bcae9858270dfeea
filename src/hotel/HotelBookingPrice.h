#pragma once
// HotelBookingPrice: the amount a hotel booking asks, with the points and the coupons a prepaid
// booking may take off. The booking form keeps one and draws what it holds; the order request
// (HotelOrderRequest) reads its amounts.
//
// Amount to pay (priceString): the integer nightly rate × nights × rooms (`totalPrice`), less the
// taken coupons (`redPecketPrice`, while the coupon switch is on and a coupon is chosen, truncated
// toward zero), less the points (`remainingPrice` yuan, while the points switch is on; 500 points
// to the yuan, whole yuan only). Points worth more than what the coupons leave are cut to it and
// nothing is left to pay. The text is "￥%li". A nightly rate past the ceiling is summed as one past
// it (never a cheap stay: such a total is refused when booked) and shown as its integer value as
// written: the amount and the detail show that value × nights × rooms less the cuts, in full.
//
// Points: switching them off uses none; the points row fills in the most the member can use
// (min(total × 500, the usable points rounded down to 500)); an entry counts by its integer value
// (Amounts::integerValue: "1234.5" is 1234, "3000abc" 3000, past the ceiling none), is cut to
// total × 500 and rounded down to 500 when it ends; an entry whose decimal value (Amounts::realValue:
// "1e4" is 10000, "0x10" 0) is above the usable points is refused by the form. A new balance (the
// form asks on every appearance) cuts the points used to it in 500s: points spent on an order since
// are not counted again.
//
// Coupons: the order names one coupon, so taking one drops the one taken before; a full-subtract
// coupon ("1") below its minimum spend is refused; a discount coupon ("2") takes
// (1 − its factor) × what is left to pay; any other takes the integer value of its amount
// ("40.505" takes 40, "40元" 40; one past Amounts::kCeiling takes nothing). The minimum spend is
// compared by its integer value as a figure to reach (Amounts::requiredValue: "300.999" and
// "300元" are reached by 300, " 300" too, "1e3" by 1); one below zero or without digits asks no
// spend, one past the ceiling is reached by no price. A coupon that would take nothing off
// (an amount whose integer value is 0, a factor that is no share or leaves the whole price) is
// not taken: it is never ticked nor sent. Dropping a coupon takes off exactly what taking it added.
// The coupon switch off drops every coupon; a new coupon list drops a taken coupon it no longer
// holds (spent on an order).
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class RedPacketOrderModel;
class RedPecketModel;

class HotelBookingPrice {
public:
    static constexpr long kPointsPerYuan = 500;
    using Lines = std::pair<std::vector<std::string>, std::vector<std::string>>;

    // ---- The stay ----
    // The nightly rate as summed (the plan's price as a cost) and as shown (its integer value
    // written out, "" for the rate as summed).
    void setStay(long nightlyRate, long nights, std::string shownRate = "");
    void setRooms(long rooms) { rooms_ = rooms; }
    long rooms() const { return rooms_; }
    long nights() const { return nights_; }

    // Recomputes everything from the current choices (the form's refreashPrice): the points'
    // yuan from the points used, their value text, the amount to pay. Returns whether the points
    // had to be cut to the order.
    bool refresh();

    // ---- Amounts ----
    long totalPrice() const { return totalPrice_; }
    float truePayPrice() const { return truePayPrice_; }
    const std::string& priceString() const { return priceString_; }
    long remainingPrice() const { return remainingPrice_; }
    const std::string& usedVIPScore() const { return usedVIPScore_; }
    // "可抵人民币%ld元" of the points' yuan.
    const std::string& scoreToMoney() const { return scoreToMoney_; }
    float redPecketPrice() const { return redPecketPrice_; }
    // The cash the order asks: the room total less the points and the last coupon's whole yuan.
    long cashAmount() const;

    // ---- Points ----
    // The usable points of a balance reply; the points used beyond them are cut to them in 500s.
    // Answers whether they were: the amount is then to be refreshed.
    bool setUsablePoints(long points);
    long usablePoints() const { return orignalRemainingPrice_; }
    bool pointsOn() const { return shouldRemainSwitchOn_; }
    // The points switch; off uses no points.
    void setPointsOn(bool on);
    // The most points the order can take: the points the row fills in when its entry is empty.
    void useMostPoints();
    // Whether a typed entry is above the usable points (the form refuses it).
    bool exceedsUsablePoints(const std::string& typed) const;
    // The refused entry: no points.
    void clearPoints() { usedVIPScore_ = "0"; }
    // The entry has ended: cut to the order and rounded down to whole yuan of points.
    void endPointsEntry(const std::string& typed);

    // ---- Coupons ----
    // The coupons of an accepted reply: one chosen on arrival when the service requires it or it
    // is taken already; one taken that the list no longer holds is dropped, and the amount
    // refreshed. Answers whether one was dropped.
    bool setCoupons(std::vector<std::shared_ptr<RedPecketModel>> coupons);
    const std::vector<std::shared_ptr<RedPecketModel>>& coupons() const { return redPecket_; }
    long couponCount() const { return redPecketTotalCount_; }
    bool couponsOn() const { return shouldRedPacketSwichOn_; }
    void setCouponsOn(bool on);
    bool couponTaken(const std::string& couponno) const;
    // The coupon taken last, which the order names (nullptr: none taken).
    std::shared_ptr<RedPacketOrderModel> lastUsedCoupon() const;

    // A coupon row's use button: `index` of the list, used or given up. The amount taken is read
    // from the coupon itself. A coupon that would take nothing off is not taken (NothingOff); a
    // full-subtract coupon's minimum spend counts its integer value (none asks no spend, one past
    // the ceiling is never reached).
    struct CouponAnswer {
        enum class Kind { Taken, Dropped, BelowMinimum, NothingOff, Ignored };
        Kind kind = Kind::Ignored;
        std::string minimum = "";  // BelowMinimum: the spend the coupon asks, its integer value as written
    };
    CouponAnswer useCoupon(long index, bool use);
    void dropCoupon(long index);

    // ---- The price detail ----
    // Titles and amounts: the room with "¥%@*%li间*%li" (the nightly rate as it is charged, its
    // integer value as shown, rooms, nights), then "代金券" "-￥%lu" while coupons take something off, then
    // "积分" "-￥%lu" while points do.
    Lines detailLines(const std::string& roomName) const;

private:
    void takeCoupon(long yuan, long index);
    // Takes off again what the coupon numbered `couponno` added, and forgets it.
    void giveBack(const std::string& couponno);
    void computePayment();

    long nightlyRate_ = 0, nights_ = 0, rooms_ = 1;
    std::string shownRate_ = "0";
    long totalPrice_ = 0;
    long pay_ = 0;  // what is left to pay, in whole yuan
    float truePayPrice_ = 0;
    std::string priceString_;
    long orignalRemainingPrice_ = 0;
    std::string usedVIPScore_ = "0";
    long remainingPrice_ = 0;
    std::string scoreToMoney_ = "可抵人民币0元";
    bool shouldRemainSwitchOn_ = false;
    bool pointsCut_ = false;
    std::vector<std::shared_ptr<RedPecketModel>> redPecket_;
    long redPecketTotalCount_ = 0;
    std::vector<std::shared_ptr<RedPacketOrderModel>> usedCoupon_;
    // What taking each coupon added to redPecketPrice_, by coupon number.
    std::map<std::string, float> takenAmounts_;
    float redPecketPrice_ = 0;
    bool shouldRedPacketSwichOn_ = false;
};
