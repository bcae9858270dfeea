#include "orders/OrderShowMessageView.h"

#include "core/SharedSelf.h"
#include "orders/OrderViewKit.h"
#include "orders/TicketTitleView.h"
#include "orders/TicketView.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"

namespace {

bool unrefundableClass(const std::string& code) { return code == "T" || code == "Z" || code == "D" || code == "S"; }

}  // namespace

std::shared_ptr<ReturnTicket> ReturnTicket::returnTicket() {
    auto block = std::make_shared<ReturnTicket>();
    block->tuipiao->addTarget(block, &ReturnTicket::returnBtnClick, pf::ControlEvents::TouchUpInside);
    return block;
}

ReturnTicket::ReturnTicket() {
    backgroundColor = OrderViewKit::rgb(230, 230, 230);
    accessibilityIdentifier = "refundButtonBlock";
    tuipiao = pf::Button::create();
    tuipiao->setTitle(kTitle, pf::ControlState::Normal);
    tuipiao->setTitleColor(OrderViewKit::rgb(253, 55, 96), pf::ControlState::Normal);
    tuipiao->titleLabel()->setFont(OrderViewKit::font(16));
    tuipiao->backgroundColor = pf::Color::white();
    addSubview(tuipiao);
}

void ReturnTicket::returnBtnClick() {
    if (returnBlock_) returnBlock_(bigModel_);
}

void ReturnTicket::layoutSubviews() {
    pf::View::layoutSubviews();
    tuipiao->setFrame({0, 1, bounds().width(), bounds().height() - 1});
}

OrderShowMessageView::OrderShowMessageView(const pf::Rect& frame) : pf::View(frame) {}

bool OrderShowMessageView::showTuiPiaoOrNotWithModel(const PCMFlightOrderModel& order) {
    if (order.orderStatus != "3") return false;
    if (order.is51Book()) return true;
    const std::string code = order.flightSegments.empty() || !order.flightSegments.front()
                                 ? std::string()
                                 : order.flightSegments.front()->classCode;
    return !unrefundableClass(code);
}

double OrderShowMessageView::returnCellHeight(const PCMFlightOrderModel& order) {
    return TicketTitleView::returnTitlViewHeightWithPayBool(TicketTitleView::hasPayDate(order)) +
           double(order.flightSegments.size()) * TicketView::returnTickerViewHeight() +
           (showTuiPiaoOrNotWithModel(order) ? OrderViewKit::scaled(50) : 0);
}

void OrderShowMessageView::setBigModel(std::shared_ptr<PCMFlightOrderModel> order) {
    bigModel_ = std::move(order);
    if (auto title = titleView_.lock()) title->setBigModel(bigModel_);
    if (auto button = returnTicket_.lock()) button->setBigModel(bigModel_);
}

void OrderShowMessageView::setDataSource(const FlightTicketMessage& message) {
    dataSource_ = message;
    if (!bigModel_) return;
    const double width = bounds().width();
    auto title = TicketTitleView::ticketTitleView();
    title->setBigModel(bigModel_);
    title->setFrame({0, 0, width, TicketTitleView::returnTitlViewHeightWithPayBool(TicketTitleView::hasPayDate(*bigModel_))});
    addSubview(title);
    titleView_ = title;

    double bottom = title->frame().maxY();
    for (size_t i = 0; i < message.flightSegment.size(); ++i) {
        auto block = TicketView::ticketView();
        block->setBigModel(bigModel_);
        block->setDataSource(message.flightSegment[i]);
        block->setFrame({0, bottom, width, TicketView::returnTickerViewHeight()});
        block->setImageName(i == 0 ? "readygo" : "back");
        block->accessibilityIdentifier = "segment" + std::to_string(i);
        if (i == 0) {
            block->goImage->hidden = message.flightSegment.size() <= 1;
            if (message.flightSegment.size() <= 1) block->goWidthConstraint = 1;
        }
        addSubview(block);
        bottom = block->frame().maxY();
    }

    if (showTuiPiaoOrNotWithModel(*bigModel_)) {
        auto button = ReturnTicket::returnTicket();
        button->setBigModel(bigModel_);
        std::weak_ptr<OrderShowMessageView> weak = sharedSelf(this);
        button->setReturnBlock([weak](const std::shared_ptr<PCMFlightOrderModel>& order) {
            auto self = weak.lock();
            if (self && self->returnOrderShowMessageBlock_) self->returnOrderShowMessageBlock_(order);
        });
        button->setFrame({0, bottom, width, OrderViewKit::scaled(50)});
        button->addSubview(std::make_shared<OrderDashedLine>(pf::Rect{0, 0, width, 1}));
        addSubview(button);
        returnTicket_ = button;
    }
}
