#include "hotel/HotelBookingPrice.h"

#include <algorithm>
#include <cstdio>

#include "core/Amounts.h"
#include "core/IntegerTexts.h"
#include "core/booking/RedPacketOrderModel.h"
#include "hotel/detail/RedPecketModel.h"
#include "platform/foundation/Strings.h"

namespace {

std::string moneyText(long yuan) {
    char text[64];
    std::snprintf(text, sizeof text, "可抵人民币%ld元", yuan);
    return text;
}

}  // namespace

void HotelBookingPrice::setStay(long nightlyRate, long nights, std::string shownRate) {
    nightlyRate_ = nightlyRate;
    nights_ = nights;
    shownRate_ = shownRate.empty() ? std::to_string(nightlyRate) : std::move(shownRate);
}

bool HotelBookingPrice::refresh() {
    remainingPrice_ = Amounts::integerValue(usedVIPScore_) / kPointsPerYuan;
    scoreToMoney_ = moneyText(remainingPrice_);
    computePayment();
    return pointsCut_;
}

void HotelBookingPrice::computePayment() {
    totalPrice_ = nightlyRate_ * nights_ * rooms_;
    long pay = totalPrice_;
    const bool anyChosen =
        std::any_of(redPecket_.begin(), redPecket_.end(), [](const auto& c) { return c && c->isSelected; });
    if (shouldRedPacketSwichOn_ && anyChosen) pay -= long(redPecketPrice_);
    pointsCut_ = false;
    if (shouldRemainSwitchOn_) {
        pay -= remainingPrice_;
        if (pay < 0) {
            usedVIPScore_ = std::to_string((totalPrice_ - long(redPecketPrice_)) * kPointsPerYuan);
            remainingPrice_ = Amounts::integerValue(usedVIPScore_) / kPointsPerYuan;
            scoreToMoney_ = moneyText(remainingPrice_);
            pointsCut_ = true;
            pay = 0;
        }
    }
    pay_ = pay;
    truePayPrice_ = float(pay);
    // A rate past the ceiling is summed as one past it: the amount shows its own value, less what
    // was taken off.
    const bool pastCeiling = nightlyRate_ > Amounts::kCeiling;
    const auto stays = static_cast<unsigned long>(std::max(0L, nights_ * rooms_));
    priceString_ = "￥" + (pastCeiling ? IntegerTexts::difference(IntegerTexts::product(shownRate_, stays),
                                                                  std::to_string(totalPrice_ - std::max(0L, pay)))
                                      : std::to_string(pay));
}

long HotelBookingPrice::cashAmount() const {
    auto coupon = lastUsedCoupon();
    const long couponYuan = coupon ? Amounts::integerValue(coupon->quotAmount) : 0;
    return totalPrice_ - remainingPrice_ - couponYuan;
}

// ---- Points ----

bool HotelBookingPrice::setUsablePoints(long points) {
    orignalRemainingPrice_ = points;
    // The points used never pass what the member holds now (an order may have spent them since
    // they were chosen): cut to the usable points in 500s.
    const long most = std::max(0L, points) / kPointsPerYuan * kPointsPerYuan;
    if (Amounts::integerValue(usedVIPScore_) <= most) return false;
    usedVIPScore_ = std::to_string(most);
    return true;
}

void HotelBookingPrice::setPointsOn(bool on) {
    if (!on) {
        usedVIPScore_ = "0";
        remainingPrice_ = 0;
        refresh();
    }
    shouldRemainSwitchOn_ = on;
}

void HotelBookingPrice::useMostPoints() {
    const long most =
        std::min(totalPrice_ * kPointsPerYuan, orignalRemainingPrice_ / kPointsPerYuan * kPointsPerYuan);
    usedVIPScore_ = std::to_string(most);
}

bool HotelBookingPrice::exceedsUsablePoints(const std::string& typed) const {
    return Amounts::realValue(typed) > double(orignalRemainingPrice_);
}

void HotelBookingPrice::endPointsEntry(const std::string& typed) {
    const long points = std::min(totalPrice_ * kPointsPerYuan, Amounts::integerValue(typed));
    usedVIPScore_ = std::to_string(std::max(0L, points) / kPointsPerYuan * kPointsPerYuan);
    refresh();
}

// ---- Coupons ----

bool HotelBookingPrice::setCoupons(std::vector<std::shared_ptr<RedPecketModel>> coupons) {
    redPecket_.clear();
    for (auto& coupon : coupons) {
        if (!coupon) continue;
        // A coupon the service requires is shown chosen; one already taken stays chosen.
        coupon->isSelected = coupon->isRequired() || couponTaken(coupon->couponno);
        redPecket_.push_back(std::move(coupon));
    }
    redPecketTotalCount_ = long(redPecket_.size());
    // A coupon taken that the list no longer holds (spent on an order, gone) is given up, and what
    // it took comes off again.
    std::vector<std::string> gone;
    for (const auto& used : usedCoupon_) {
        const bool listed = std::any_of(redPecket_.begin(), redPecket_.end(),
                                        [&](const auto& c) { return c->couponno == used->poolCode; });
        if (!listed) gone.push_back(used->poolCode);
    }
    for (const auto& couponno : gone) giveBack(couponno);
    if (!gone.empty()) refresh();
    return !gone.empty();
}

void HotelBookingPrice::setCouponsOn(bool on) {
    shouldRedPacketSwichOn_ = on;
    if (on) return;
    for (const auto& coupon : redPecket_) coupon->isSelected = false;
    usedCoupon_.clear();
    takenAmounts_.clear();
    redPecketPrice_ = 0;
    refresh();
}

bool HotelBookingPrice::couponTaken(const std::string& couponno) const {
    return std::any_of(usedCoupon_.begin(), usedCoupon_.end(),
                       [&](const auto& used) { return used->poolCode == couponno; });
}

std::shared_ptr<RedPacketOrderModel> HotelBookingPrice::lastUsedCoupon() const {
    return usedCoupon_.empty() ? nullptr : usedCoupon_.back();
}

HotelBookingPrice::CouponAnswer HotelBookingPrice::useCoupon(long index, bool use) {
    using Kind = CouponAnswer::Kind;
    if (index < 0 || size_t(index) >= redPecket_.size()) return {};
    if (!use) {
        dropCoupon(index);
        return {Kind::Dropped};
    }
    const auto coupon = redPecket_[size_t(index)];
    const bool discount = coupon->coupontype == "2";
    // The yuan a full-subtract or plain coupon takes off: the integer value of its amount. One
    // worth nothing ("0.5", no amount) would be spent for nothing, and is not taken; nor is a
    // discount whose share leaves the whole price to pay.
    const long value = Amounts::integerValue(coupon->couponamount);
    const long share = coupon->shareMillionths().value_or(Amounts::kSentUnit);
    if (discount ? share >= Amounts::kSentUnit : value < 1) return {Kind::NothingOff};
    // The order names one coupon: the one taken before is dropped first, so the amount below is
    // worked out on what is left to pay without it.
    for (size_t i = 0; i < redPecket_.size(); ++i) {
        if (long(i) != index && couponTaken(redPecket_[i]->couponno)) dropCoupon(long(i));
    }
    if (coupon->coupontype == "1") {
        // The minimum spend by its integer value, whatever follows its digits ("300.50" and "300元"
        // are reached by 300); one below zero or without digits asks no spend, and one past the
        // ceiling is reached by no price, not even a stay that passes it too. Compared with what
        // is left to pay in whole yuan: in single precision 16777217 would be reached by 16777216.
        // The warning names the integer value as written ("99999999999999999999", never the
        // ceiling's or a long's own figure).
        const long minimum = Amounts::requiredValue(coupon->fullsubtract);
        if (minimum > Amounts::kCeiling || minimum > pay_) {
            return {Kind::BelowMinimum, Amounts::integerText(coupon->fullsubtract)};
        }
        takeCoupon(value, index);
    } else if (discount) {
        // (1 − the share) of what is left to pay, worked out exactly and its yuan truncated: 0.85 of
        // 1000 takes 150, never the 149 single precision makes of it. A discount that comes to
        // nothing (nothing left to pay) is not taken either.
        const long yuan = (Amounts::kSentUnit - share) * long(truePayPrice_) / Amounts::kSentUnit;
        if (yuan < 1) return {Kind::NothingOff};
        takeCoupon(yuan, index);
    } else {
        takeCoupon(value, index);
    }
    return {Kind::Taken};
}

void HotelBookingPrice::takeCoupon(long yuan, long index) {
    const auto coupon = redPecket_[size_t(index)];
    // The whole yuan the order names is what the price shows and the payment screen takes off.
    redPecketPrice_ += float(yuan);
    takenAmounts_[coupon->couponno] += float(yuan);
    coupon->isSelected = true;
    auto used = std::make_shared<RedPacketOrderModel>();
    used->setPoolCode(coupon->couponno);
    used->setQuotAmount(std::to_string(yuan));
    usedCoupon_.push_back(used);
    refresh();
}

void HotelBookingPrice::giveBack(const std::string& couponno) {
    // Exactly what taking the coupon added comes off again.
    if (auto taken = takenAmounts_.find(couponno); taken != takenAmounts_.end()) {
        redPecketPrice_ = std::max(0.0f, redPecketPrice_ - taken->second);
        takenAmounts_.erase(taken);
    }
    std::erase_if(usedCoupon_, [&](const auto& used) { return used->poolCode == couponno; });
}

void HotelBookingPrice::dropCoupon(long index) {
    if (index < 0 || size_t(index) >= redPecket_.size()) return;
    const auto coupon = redPecket_[size_t(index)];
    coupon->isSelected = false;
    giveBack(coupon->couponno);
    refresh();
}

// ---- The price detail ----

HotelBookingPrice::Lines HotelBookingPrice::detailLines(const std::string& roomName) const {
    Lines lines;
    auto& [titles, contents] = lines;
    char text[96];
    titles.push_back(roomName);
    contents.push_back("¥" + shownRate_ + pf::format("*%ld间*%ld", rooms_, nights_));
    if (redPecketPrice_ > 0 && shouldRedPacketSwichOn_) {
        titles.push_back("代金券");
        std::snprintf(text, sizeof text, "-￥%lu", static_cast<unsigned long>(redPecketPrice_));
        contents.push_back(text);
    }
    if (remainingPrice_ > 0 && shouldRemainSwitchOn_) {
        titles.push_back("积分");
        std::snprintf(text, sizeof text, "-￥%lu", static_cast<unsigned long>(remainingPrice_));
        contents.push_back(text);
    }
    return lines;
}
