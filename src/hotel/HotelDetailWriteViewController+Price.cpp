// The booking form's amount to pay, points and coupons, and the price detail.
#include <algorithm>
#include <cstdio>

#include "core/DisplayHelpers.h"
#include "core/GlobalUtils+Member.h"
#include "core/PCMAccountScoreModel.h"
#include "core/SharedSelf.h"
#include "widgets/NewFlightPriceDetail.h"
#include "core/booking/RedPacketOrderModel.h"
#include "hotel/HotelDetailRoomModel.h"
#include "hotel/HotelDetailWriteViewController.h"
#include "hotel/MoneyViewCell.h"
#include "core/PCMNWE+Payment.h"
#include "hotel/PCMNWE+Hotel.h"
#include "hotel/detail/HotelPolicyModel.h"
#include "hotel/detail/RedPecketModel.h"
#include "platform/ui/Animation.h"
#include "platform/ui/Button.h"
#include "platform/ui/TextMetrics.h"

// ---- Queries ----

void HotelDetailWriteViewController::requesAccount() {
    std::weak_ptr<HotelDetailWriteViewController> weak = sharedSelf(this);
    requests().add(PCMNWE::queryScore(GlobalUtils::getMemberId(), [weak](const ServiceReply& reply) {
        auto s = weak.lock();
        if (!s || !reply.accepted()) return;
        auto account = reply.record<PCMAccountScoreModel>();
        s->orignalRemainingPrice_ = account ? long(pf::Value(account->usable_score).toInt()) : 0;
        s->reloadTable();
    }));
}

void HotelDetailWriteViewController::requestFavorable() {
    std::weak_ptr<HotelDetailWriteViewController> weak = sharedSelf(this);
    requests().add(PCMNWE::queryHotelCouponRules(GlobalUtils::getMemberId(), [weak](const ServiceReply& reply) {
        auto s = weak.lock();
        if (!s || !reply.accepted() || DisplayHelpers::isEmptyValue(reply.data) || !reply.data.isArray()) return;
        s->redPecket_.clear();
        for (const auto& element : reply.data.arr()) {
            auto coupon = RedPecketModel::fromCouponElement(element);
            if (!coupon) continue;
            // A coupon the service requires is shown chosen; one already taken stays chosen.
            coupon->isSelected = coupon->isRequired() || s->couponTaken(coupon->couponno);
            s->redPecket_.push_back(coupon);
        }
        s->redPecketTotalCount_ = long(s->redPecket_.size());
        s->reloadTable();
    }));
}

// ---- Amount to pay ----

std::string HotelDetailWriteViewController::priceString() {
    const long rate = hotelPolicyModel_ ? long(hotelPolicyModel_->price()) : 0;
    totalPrice_ = rate * days_ * roomNum_;
    long pay = totalPrice_;
    const bool anyChosen = std::any_of(redPecket_.begin(), redPecket_.end(), [](const auto& c) { return c && c->isSelected; });
    if (shouldRedPacketSwichOn_ && anyChosen) pay = long(float(pay) - redPecketPrice_);
    if (shouldRemainSwitchOn_) {
        pay -= remainingPrice_;
        if (pay < 0) {
            char points[48];
            std::snprintf(points, sizeof points, "%.0f", double((float(totalPrice_) - redPecketPrice_) * float(kPointsPerYuan)));
            usedVIPScore_ = points;
            remainingPrice_ = long(pf::Value(usedVIPScore_).toInt()) / kPointsPerYuan;
            char money[64];
            std::snprintf(money, sizeof money, "可抵人民币%ld元", remainingPrice_);
            scoreToMoney_ = money;
            if (auto cell = moneyViewCell_.lock(); cell && cell->window()) {
                cell->setDiscountLabelStr(scoreToMoney_);
                cell->textFiled()->setText(usedVIPScore_);
            }
            pay = 0;
        }
    }
    truePayPrice_ = float(pay);
    char text[48];
    std::snprintf(text, sizeof text, "￥%ld", pay);
    return text;
}

void HotelDetailWriteViewController::refreashPrice() {
    remainingPrice_ = long(pf::Value(usedVIPScore_).toInt()) / kPointsPerYuan;
    char money[64];
    std::snprintf(money, sizeof money, "可抵人民币%ld元", remainingPrice_);
    scoreToMoney_ = money;
    if (auto cell = moneyViewCell_.lock(); cell && cell->window()) cell->setDiscountLabelStr(scoreToMoney_);
    priceString_ = priceString();
    if (!priceBtn_) return;
    const int k = DisplayHelpers::fontStepForScreen();
    pf::AttributedString title(priceString_);
    title.addForegroundColor(pf::Color::rgb255(253, 55, 96), pf::Range{0, title.length()});
    title.addFont(pf::Font::system(15 + k), pf::Range{0, 1});
    title.addFont(pf::Font::system(26 + k), pf::Range{1, title.length() - 1});
    priceBtn_->setAttributedTitle(title, pf::ControlState::Normal);
    const double barHeight = bottomBar_ ? bottomBar_->frame().height() : DisplayHelpers::widthScale(45);
    const double width = pf::TextMetrics::current().measure(priceString_, pf::Font::system(26 + k)).width;
    priceBtn_->setFrame(pf::Rect(10, 5, width, barHeight - 10));
    if (detailBtn_) {
        pf::Rect frame = detailBtn_->frame();
        frame.origin.x = priceBtn_->frame().maxX() + 20;
        detailBtn_->setFrame(frame);
    }
}

long HotelDetailWriteViewController::cashAmount() const {
    auto coupon = lastUsedCoupon();
    const long couponYuan = coupon ? long(pf::Value(coupon->quotAmount).toInt()) : 0;
    return totalPrice_ - remainingPrice_ - couponYuan;
}

// ---- Points ----

void HotelDetailWriteViewController::showMyfavorable(bool on) {
    if (!on) {
        usedVIPScore_ = "0";
        remainingPrice_ = 0;
        refreashPrice();
    }
    shouldRemainSwitchOn_ = on;
    reloadTable();
}

void HotelDetailWriteViewController::textFieldDidChange(const pf::Notification& note) {
    auto cell = moneyViewCell_.lock();
    if (!cell || note.object.get() != static_cast<void*>(static_cast<pf::View*>(cell->textFiled().get()))) return;
    if (pf::Value(cell->textFiled()->text()).toDouble() <= double(orignalRemainingPrice_)) return;
    std::weak_ptr<HotelDetailWriteViewController> weak = sharedSelf(this);
    showAlertViewWithTitle("提示", kPointsTooMany, std::vector<std::string>{}, "确定", [weak](long) {
        auto s = weak.lock();
        if (!s) return;
        if (auto c = s->moneyViewCell_.lock()) c->textFiled()->setText("");
        s->usedVIPScore_ = "0";
    });
}

bool HotelDetailWriteViewController::shouldEndEditing(pf::TextField&) { return true; }

void HotelDetailWriteViewController::didEndEditing(pf::TextField& field) {
    const long typed = long(pf::Value(field.text()).toInt());
    long points = std::min(totalPrice_ * kPointsPerYuan, typed);
    points = std::max(0L, points) / kPointsPerYuan * kPointsPerYuan;
    usedVIPScore_ = std::to_string(points);
    field.setText(usedVIPScore_);
    refreashPrice();
    reloadTable();
}

// ---- Coupons ----

bool HotelDetailWriteViewController::couponTaken(const std::string& couponno) const {
    return std::any_of(usedCoupon_.begin(), usedCoupon_.end(), [&](const auto& used) { return used->poolCode == couponno; });
}

std::shared_ptr<RedPacketOrderModel> HotelDetailWriteViewController::lastUsedCoupon() const {
    return usedCoupon_.empty() ? nullptr : usedCoupon_.back();
}

void HotelDetailWriteViewController::unfoldRedPacketOrderList(bool on) {
    shouldRedPacketSwichOn_ = on;
    if (!on) {
        for (const auto& coupon : redPecket_) coupon->isSelected = false;
        usedCoupon_.clear();
        takenAmounts_.clear();
        redPecketPrice_ = 0;
        refreashPrice();
    }
    reloadTable();
}

void HotelDetailWriteViewController::useRedPacketForPrice(float amount, long index, bool isUse) {
    if (index < 0 || size_t(index) >= redPecket_.size()) return;
    if (!isUse) {
        deuseRedPacketForPrice(amount, index);
        return;
    }
    auto coupon = redPecket_[size_t(index)];
    // The order names one coupon: the one taken before is dropped first, so the amount below is
    // worked out on what is left to pay without it.
    for (size_t i = 0; i < redPecket_.size(); ++i) {
        if (long(i) != index && couponTaken(redPecket_[i]->couponno)) deuseRedPacketForPrice(0, long(i));
    }
    if (coupon->coupontype == "1") {
        const long minimum = long(pf::Value(coupon->fullsubtract).toInt());
        if (float(minimum) > truePayPrice_) {
            char message[96];
            std::snprintf(message, sizeof message, kMinimumSpend, minimum);
            std::weak_ptr<HotelDetailWriteViewController> weak = sharedSelf(this);
            showAlertViewWithTitle("提示", message, std::vector<std::string>{}, "确定", [weak, amount, index](long) {
                if (auto s = weak.lock()) s->deuseRedPacketForPrice(amount, index);
            });
            return;
        }
        takeRedPacket(amount, index);
    } else if (coupon->coupontype == "2") {
        takeRedPacket((1.0f - float(pf::Value(coupon->couponamount).toDouble())) * truePayPrice_, index);
    } else {
        takeRedPacket(amount, index);
    }
}

void HotelDetailWriteViewController::takeRedPacket(float amount, long index) {
    if (index < 0 || size_t(index) >= redPecket_.size()) return;
    auto coupon = redPecket_[size_t(index)];
    // The whole yuan the order names is what the price shows and the payment screen takes off.
    const long yuan = long(amount);
    redPecketPrice_ += float(yuan);
    takenAmounts_[coupon->couponno] += float(yuan);
    coupon->isSelected = true;
    auto used = std::make_shared<RedPacketOrderModel>();
    used->setPoolCode(coupon->couponno);
    used->setQuotAmount(std::to_string(yuan));
    usedCoupon_.push_back(used);
    refreashPrice();
    reloadTable();
}

void HotelDetailWriteViewController::deuseRedPacketForPrice(float, long index) {
    if (index < 0 || size_t(index) >= redPecket_.size()) return;
    auto coupon = redPecket_[size_t(index)];
    coupon->isSelected = false;
    // Exactly what taking the coupon added comes off again.
    auto taken = takenAmounts_.find(coupon->couponno);
    if (taken != takenAmounts_.end()) {
        redPecketPrice_ = std::max(0.0f, redPecketPrice_ - taken->second);
        takenAmounts_.erase(taken);
    }
    usedCoupon_.erase(std::remove_if(usedCoupon_.begin(), usedCoupon_.end(),
                                     [&](const auto& used) { return used->poolCode == coupon->couponno; }),
                      usedCoupon_.end());
    refreashPrice();
    reloadTable();
}

// ---- Price detail ----

std::pair<std::vector<std::string>, std::vector<std::string>> HotelDetailWriteViewController::priceDetailLines() const {
    std::vector<std::string> titles, contents;
    char text[96];
    const double rate = hotelPolicyModel_ ? pf::Value(hotelPolicyModel_->avgAmount).toDouble() : 0;
    titles.push_back(roomModel_ ? roomModel_->roomName : "");
    std::snprintf(text, sizeof text, "¥%.0f*%ld间*%ld", rate, roomNum_, days_);
    contents.push_back(text);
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
    return {titles, contents};
}

void HotelDetailWriteViewController::showPriceDetail() {
    if (myflightcell_.lock()) {
        closePriceDetail(true);
        return;
    }
    const double w = DisplayHelpers::screenWidth();
    const double barTop = bottomBar_->frame().y();
    auto dim = std::make_shared<pf::Button>(pf::Rect(0, 0, w, barTop));
    dim->backgroundColor = pf::Color::rgb255(100, 100, 100).withAlpha(0.5);
    dim->accessibilityIdentifier = "hotelWriteDim";
    dim->addTarget(sharedSelf(this), &HotelDetailWriteViewController::removeDimBtn, pf::ControlEvents::TouchUpInside);
    view()->addSubview(dim);
    dimBtn_ = dim;

    auto [titles, contents] = priceDetailLines();
    auto list = NewFlightPriceDetail::create(pf::Rect(0, barTop, w, 0));
    list->setTitleArray(titles);
    list->setContentArray(contents);
    list->reloadData();
    view()->addSubview(list);
    myflightcell_ = list;
    const double height = NewFlightPriceDetail::kRowHeight * double(contents.size());
    pf::animate(0.5, [list, barTop, w, height] { list->setFrame(pf::Rect(0, barTop - height, w, height)); });
    detailBtn_->setImage(pf::Image::named("home_arrow_bottom"), pf::ControlState::Normal);
}

void HotelDetailWriteViewController::removeDimBtn() { closePriceDetail(false); }

void HotelDetailWriteViewController::touchesBegan(const std::vector<std::shared_ptr<pf::Touch>>& touches) {
    if (dimBtn_.lock()) removeDimBtn();
    BaseViewController::touchesBegan(touches);
}

void HotelDetailWriteViewController::closePriceDetail(bool animated) {
    auto list = myflightcell_.lock();
    auto dim = dimBtn_.lock();
    myflightcell_.reset();
    dimBtn_.reset();
    if (animated && list) {
        const double barTop = bottomBar_->frame().y();
        const double w = DisplayHelpers::screenWidth();
        pf::animate(
            0.5, [list, barTop, w] { list->setFrame(pf::Rect(0, barTop, w, 0)); },
            [list, dim](bool) {
                list->removeFromSuperview();
                if (dim) dim->removeFromSuperview();
            });
    } else {
        if (list) list->removeFromSuperview();
        if (dim) dim->removeFromSuperview();
    }
    detailBtn_->setImage(pf::Image::named("home_arrow_top"), pf::ControlState::Normal);
}
