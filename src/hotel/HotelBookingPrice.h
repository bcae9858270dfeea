#pragma once
// HotelBookingPrice: the amount a hotel booking asks, with the points and the coupons a prepaid
// booking may take off. The booking form keeps one and draws what it holds; the order request
// (HotelOrderRequest) reads its amounts.
//
// Amount to pay (priceString): the integer nightly rate × nights × rooms (`totalPrice`), less the
// taken coupons (`redPecketPrice`, while the coupon switch is on and a coupon is chosen, truncated
// toward zero), less the points (`remainingPrice` yuan, while the points switch is on; 500 points
// to the yuan, whole yuan only). Points worth more than what the coupons leave are cut to it and
// nothing is left to pay. The text is "￥%li".
//
// Points: switching them off uses none; the points row fills in the most the member can use
// (min(total × 500, the usable points rounded down to 500)); an entry is cut to total × 500 and
// rounded down to 500 when it ends; an entry above the usable points is refused by the form.
//
// Coupons: the order names one coupon, so taking one drops the one taken before; a full-subtract
// coupon ("1") below its minimum spend is refused; a discount coupon ("2") takes
// (1 − its factor) × what is left to pay; any other takes its amount. The minimum spend is compared
// by its integer value ("300.50" is reached by 300); one that is no plain decimal is reached by no
// price; a factor that is no share takes nothing
// (RedPecketModel::share). Dropping a coupon takes off exactly what taking it added. The coupon
// switch off drops every coupon.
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
    void setStay(long nightlyRate, long nights);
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
    void setUsablePoints(long points) { orignalRemainingPrice_ = points; }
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
    // is taken already.
    void setCoupons(std::vector<std::shared_ptr<RedPecketModel>> coupons);
    const std::vector<std::shared_ptr<RedPecketModel>>& coupons() const { return redPecket_; }
    long couponCount() const { return redPecketTotalCount_; }
    bool couponsOn() const { return shouldRedPacketSwichOn_; }
    void setCouponsOn(bool on);
    bool couponTaken(const std::string& couponno) const;
    // The coupon taken last, which the order names (nullptr: none taken).
    std::shared_ptr<RedPacketOrderModel> lastUsedCoupon() const;

    // A coupon row's use button: `index` of the list, `amount` the coupon's own amount as the row
    // reads it (0 when it is no amount). A full-subtract coupon whose minimum spend is no amount
    // is not taken (NoMinimum): there is no spend that reaches it.
    struct CouponAnswer {
        enum class Kind { Taken, Dropped, BelowMinimum, NoMinimum, Ignored };
        Kind kind = Kind::Ignored;
        long minimum = 0;  // BelowMinimum: the spend the coupon asks
    };
    CouponAnswer useCoupon(long index, bool use, float amount);
    void dropCoupon(long index);

    // ---- The price detail ----
    // Titles and amounts: the room with "¥%li*%li间*%li" (the nightly rate as it is charged, its
    // integer value, rooms, nights), then "代金券" "-￥%lu" while coupons take something off, then
    // "积分" "-￥%lu" while points do.
    Lines detailLines(const std::string& roomName) const;

private:
    void takeCoupon(long yuan, long index);
    void computePayment();

    long nightlyRate_ = 0, nights_ = 0, rooms_ = 1;
    long totalPrice_ = 0;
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
