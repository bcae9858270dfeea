#include "orders/FlightOrderRow.h"

#include <algorithm>
#include <cmath>

#include "core/SharedSelf.h"
#include "core/orders/PCMOrderListModel.h"
#include "orders/OrderViewKit.h"
#include "platform/controllers/AlertView.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/TapGestureRecognizer.h"

using OrderViewKit::scaled;

void FlightOrderRow::setFlightOrderModel(std::shared_ptr<PCMOrderListModel> item) {
    flightOrderModel_ = std::move(item);
    setOrderModel(flightOrderModel_ ? flightOrderModel_->flightorder : nullptr);
}

bool FlightOrderRow::isUnrefundableClass(const std::string& c) { return c == "T" || c == "Z" || c == "D" || c == "S"; }

pf::Color FlightOrderRow::cancelColor() { return OrderViewKit::rgb(138, 138, 138); }

void FlightOrderRow::build(double height, double leftTopHeight) {
    cardHeight_ = height;
    backgroundColor = pf::Color::clear();
    selectionStyle = pf::TableViewCellSelectionStyle::None;
    auto* content = contentView().get();
    back_image = std::make_shared<pf::ImageView>();
    content->addSubview(back_image);
    top_view = std::make_shared<pf::View>();
    left_top_view = std::make_shared<pf::View>();
    state_view = std::make_shared<pf::View>();
    right_view = std::make_shared<pf::View>();
    right_view->accessibilityIdentifier = "rightColumn";
    for (const auto& area : {top_view, left_top_view, state_view, right_view}) content->addSubview(area);
    const auto dark = OrderViewKit::rgb(51, 51, 51);
    dateAndTime = OrderViewKit::label(top_view.get(), 10, dark);
    flightNo = OrderViewKit::label(top_view.get(), 11, dark, true);
    leftCity = OrderViewKit::label(left_top_view.get(), 15, dark);
    arriveCity = OrderViewKit::label(left_top_view.get(), 15, dark);
    arriveCity->setTextAlignment(pf::TextAlignment::Right);
    leftAirPort = OrderViewKit::label(content, 12, dark);
    arriveAirPort = OrderViewKit::label(content, 12, dark);
    arriveAirPort->setTextAlignment(pf::TextAlignment::Right);
    leftDate = OrderViewKit::label(content, 11, dark);
    arriveDate = OrderViewKit::label(content, 11, dark);
    arriveDate->setTextAlignment(pf::TextAlignment::Right);
    payStatue = OrderViewKit::label(state_view.get(), 16, OrderViewKit::rgb(253, 55, 96));
    payStatue->setTextAlignment(pf::TextAlignment::Center);
    ticketPrice = OrderViewKit::label(state_view.get(), 16, OrderViewKit::rgb(253, 55, 96), true);
    ticketPrice->setTextAlignment(pf::TextAlignment::Center);
    stamp_image = std::make_shared<pf::ImageView>();
    stamp_image->setImage(pf::Image::named("order_cancel_stamp"));
    stamp_image->hidden = true;
    content->addSubview(stamp_image);

    myBuyBtn = pf::Button::create();
    // "申请退票" fits the narrowest button (the right column of 55 less its margins).
    myBuyBtn->titleLabel()->setFont(OrderViewKit::font(12));
    myCancleBtn = pf::Button::create();
    myCancleBtn->setTitle("取消", pf::ControlState::Normal);
    myCancleBtn->setTitleColor(OrderViewKit::rgb(102, 102, 102), pf::ControlState::Normal);
    myCancleBtn->hidden = true;
    cancleBtn = myCancleBtn;
    right_view->addSubview(myBuyBtn);
    right_view->addSubview(myCancleBtn);
    shanchu = std::make_shared<pf::ImageView>();
    shanchu->hidden = true;
    right_view->addSubview(shanchu);
    shanchuxiao = std::make_shared<pf::ImageView>();
    shanchuxiao->setImage(pf::Image::named("shanchuxiao"));
    shanchuxiao->hidden = true;
    content->addSubview(shanchuxiao);

    // Dashed separators of the layout (the left one as wide as the left column, set in layout).
    const double leftWidth = OrderViewKit::screenWidth() / 2 + scaled(27);
    leftSeparator_ = std::make_shared<OrderDashedLine>(pf::Rect{0, scaled(leftTopHeight) - 1, leftWidth, 1});
    left_top_view->addSubview(leftSeparator_);
    state_view->addSubview(std::make_shared<OrderDashedLine>(pf::Rect{0, 0, 1, scaled(height) - scaled(30) - 7}));

    std::weak_ptr<FlightOrderRow> weak = sharedSelf(this);
    for (const auto& icon : {shanchu, shanchuxiao}) {
        icon->userInteractionEnabled = true;
        icon->addGestureRecognizer(std::make_shared<pf::TapGestureRecognizer>([weak](pf::GestureRecognizer&) {
            if (auto self = weak.lock()) self->askDelete();
        }));
    }
    right_view_width = scaled(50);
}

void FlightOrderRow::apply(const Look& look) {
    myBuyBtn->setBackgroundImage(pf::Image::named("round_red_full_image"), pf::ControlState::Normal);
    myBuyBtn->setTitleColor(pf::Color::white(), pf::ControlState::Normal);
    myBuyBtn->hidden = !look.buyShown;
    myBuyBtn->setTitle(look.buyTitle, pf::ControlState::Normal);
    myCancleBtn->hidden = !look.cancelShown;
    shanchu->hidden = !look.bigDeleteShown;
    shanchu->setImage(pf::Image::named(look.bigDeleteImage));
    shanchuxiao->hidden = !look.smallDeleteShown;
    stamp_image->hidden = !look.stampShown;
    back_image->setImage(pf::Image::named(look.back));
    right_view_width = scaled(look.rightWidth);
    ticketPrice->setFont(OrderViewKit::font(14, true));
    payStatue->setFont(OrderViewKit::font(14));
    if (look.grey) {
        for (const auto& label : {flightNo, payStatue, ticketPrice, leftCity, arriveCity, leftDate, leftAirPort,
                                  arriveAirPort}) {
            label->setTextColor(cancelColor());
        }
    }
    setNeedsLayout();
}

void FlightOrderRow::addFilledSeparators() {
    const double width = OrderViewKit::screenWidth();
    top_view->addSubview(
        std::make_shared<OrderDashedLine>(pf::Rect{0, scaled(30) - 1, width - 15 - right_view_width - 17, 1}));
    right_view->addSubview(std::make_shared<OrderDashedLine>(pf::Rect{0, 10, 1, scaled(cardHeight_) - 15}));
}

void FlightOrderRow::askCancel(std::function<void()> confirmed) {
    auto alert = pf::AlertView::create(kCancelTitle, kCancelMessage, {}, "取消", {"确定"});
    alert->onClick = [confirmed = std::move(confirmed)](pf::AlertView&, long index) {
        if (index == 1 && confirmed) confirmed();
    };
    alert->show();
}

void FlightOrderRow::askDelete() {
    auto alert = pf::AlertView::create(kDeleteTitle, kDeleteMessage, {}, "取消", {"确定"});
    std::weak_ptr<FlightOrderRow> weak = sharedSelf(this);
    alert->onClick = [weak](pf::AlertView&, long index) {
        auto self = weak.lock();
        if (self && index == 1 && self->deleteButtonClick_) self->deleteButtonClick_();
    };
    alert->show();
}

double FlightOrderRow::leftColumnWidth() const {
    const double design = OrderViewKit::screenWidth() / 2 + scaled(27);
    const double stateWidth = bounds().width() - 30 - design - right_view_width;
    // The status column holds its status and amount whole (5 points in from its dashed edge).
    double needed = 0;
    for (const auto& label : {payStatue, ticketPrice}) needed = std::max(needed, label->intrinsicContentSize().width);
    return design - std::max(0.0, 5 + std::ceil(needed) + 1 - stateWidth);
}

void FlightOrderRow::layoutSubviews() {
    pf::TableViewCell::layoutSubviews();
    const double width = bounds().width();
    const double card = scaled(cardHeight_);
    const double leftWidth = leftColumnWidth();
    leftSeparator_->setFrame({0, leftSeparator_->frame().y(), leftWidth, 1});
    back_image->setFrame({5, 5, width - 10, card});
    top_view->setFrame({15, 5, width - 30 - right_view_width, scaled(30)});
    dateAndTime->setFrame({0, 0, leftWidth / 2, scaled(30)});
    flightNo->setFrame({leftWidth / 2, 0, leftWidth / 2, scaled(30)});
    const double body = 5 + scaled(30);
    state_view->setFrame({15 + leftWidth, body, width - 30 - leftWidth - right_view_width, card - scaled(30)});
    payStatue->setFrame({5, 10, state_view->bounds().width() - 5, 24});
    ticketPrice->setFrame({5, 40, state_view->bounds().width() - 5, 24});
    right_view->setFrame({width - 15 - right_view_width, 5, right_view_width, card});
    myBuyBtn->setFrame({5, card / 2 - 35, right_view_width - 8, 30});
    myCancleBtn->setFrame({5, card / 2 + 5, right_view_width - 8, 30});
    shanchu->setFrame({(right_view_width - 24) / 2, (card - 24) / 2, 24, 24});
    shanchuxiao->setFrame({width - 30, 8, 16, 16});
    // The stamp sits in the status column under the amount, clear of the cities and times.
    const double stateWidth = state_view->bounds().width();
    const double stampTop = body + ticketPrice->frame().maxY() + 2;
    const double stamp = std::max(0.0, std::min({60.0, stateWidth - 4, 5 + card - 2 - stampTop}));
    stamp_image->setFrame({state_view->frame().x() + (stateWidth - stamp) / 2, stampTop, stamp, stamp});
}
