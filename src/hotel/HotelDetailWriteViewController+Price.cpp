// The booking form's amount to pay, points and coupons, and the price detail.
#include <algorithm>
#include <cstdio>

#include "core/Amounts.h"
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
#include "core/PCMNWE+StaffWelfare.h"
#include "hotel/PCMNWE+Hotel.h"
#include "hotel/detail/HotelPolicyModel.h"
#include "hotel/detail/RedPecketModel.h"
#include "platform/foundation/Strings.h"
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
        // The whole points of a balance that is an amount (Amounts::integerValue); none counts 0.
        // Points used beyond it (spent on an order since) are cut to it: the amount, the points row
        // and the detail follow.
        if (s->price_.setUsablePoints(account ? Amounts::integerValue(account->usable_score) : 0)) s->refreashPrice();
        s->reloadTable();
    }));
}

void HotelDetailWriteViewController::requestFavorable() {
    std::weak_ptr<HotelDetailWriteViewController> weak = sharedSelf(this);
    requests().add(PCMNWE::queryCouponRules(GlobalUtils::getMemberId(), PCMNWE::CouponOrderType::Hotel,
                                            [weak](const ServiceReply& reply) {
        auto s = weak.lock();
        if (!s || !reply.accepted()) return;
        // The coupons the member holds now: an accepted reply without a list holds none (the last
        // one spent on an order), and a coupon taken that it no longer holds is dropped.
        std::vector<std::shared_ptr<RedPecketModel>> coupons;
        if (reply.data.isArray()) {
            for (const auto& element : reply.data.arr()) coupons.push_back(RedPecketModel::fromCouponElement(element));
        }
        if (s->price_.setCoupons(std::move(coupons))) s->refreashPrice();
        s->reloadTable();
    }));
}

// ---- Amount to pay ----

void HotelDetailWriteViewController::refreashPrice() {
    const bool cut = price_.refresh();
    if (auto cell = moneyViewCell_.lock(); cell && cell->window()) {
        cell->setDiscountLabelStr(price_.scoreToMoney());
        if (cut) cell->textFiled()->setText(price_.usedVIPScore());
    }
    if (!priceBtn_) return;
    const std::string& text = price_.priceString();
    const int k = DisplayHelpers::fontStepForScreen();
    pf::AttributedString title(text);
    title.addForegroundColor(pf::Color::rgb255(253, 55, 96), pf::Range{0, title.length()});
    title.addFont(pf::Font::system(15 + k), pf::Range{0, 1});
    title.addFont(pf::Font::system(26 + k), pf::Range{1, title.length() - 1});
    priceBtn_->setAttributedTitle(title, pf::ControlState::Normal);
    const double barHeight = bottomBar_ ? bottomBar_->frame().height() : DisplayHelpers::widthScale(45);
    const double width = pf::TextMetrics::current().measure(text, pf::Font::system(26 + k)).width;
    priceBtn_->setFrame(pf::Rect(10, 5, width, barHeight - 10));
    if (detailBtn_) {
        pf::Rect frame = detailBtn_->frame();
        frame.origin.x = priceBtn_->frame().maxX() + 20;
        detailBtn_->setFrame(frame);
    }
}

// ---- Points ----

void HotelDetailWriteViewController::showMyfavorable(bool on) {
    price_.setPointsOn(on);
    if (!on) refreashPrice();
    reloadTable();
}

void HotelDetailWriteViewController::textFieldDidChange(const pf::Notification& note) {
    auto cell = moneyViewCell_.lock();
    if (!cell || note.object.get() != static_cast<void*>(static_cast<pf::View*>(cell->textFiled().get()))) return;
    if (!price_.exceedsUsablePoints(cell->textFiled()->text())) return;
    std::weak_ptr<HotelDetailWriteViewController> weak = sharedSelf(this);
    showAlertViewWithTitle("提示", kPointsTooMany, std::vector<std::string>{}, "确定", [weak](long) {
        auto s = weak.lock();
        if (!s) return;
        if (auto c = s->moneyViewCell_.lock()) c->textFiled()->setText("");
        s->price_.clearPoints();
        // The empty field uses no points: its value, the amount and the detail say so.
        s->refreashPrice();
    });
}

bool HotelDetailWriteViewController::shouldEndEditing(pf::TextField&) { return true; }

void HotelDetailWriteViewController::didEndEditing(pf::TextField& field) {
    price_.endPointsEntry(field.text());
    field.setText(price_.usedVIPScore());
    refreashPrice();
    reloadTable();
}

// ---- Coupons ----

void HotelDetailWriteViewController::unfoldRedPacketOrderList(bool on) {
    price_.setCouponsOn(on);
    if (!on) refreashPrice();
    reloadTable();
}

void HotelDetailWriteViewController::useRedPacketForPrice(long index, bool isUse) {
    using Kind = HotelBookingPrice::CouponAnswer::Kind;
    const auto answer = price_.useCoupon(index, isUse);
    if (answer.kind == Kind::Ignored) return;
    if (answer.kind == Kind::BelowMinimum) {
        const std::string message = pf::format(kMinimumSpend, answer.minimum.c_str());
        std::weak_ptr<HotelDetailWriteViewController> weak = sharedSelf(this);
        showAlertViewWithTitle("提示", message, std::vector<std::string>{}, "确定", [weak, index](long) {
            auto s = weak.lock();
            if (!s) return;
            s->price_.dropCoupon(index);
            s->refreashPrice();
            s->reloadTable();
        });
    }
    refreashPrice();
    reloadTable();
}

// ---- Price detail ----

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

    auto [titles, contents] = price_.detailLines(roomModel_ ? roomModel_->roomName : "");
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
