#include "orders/TicketTitleView.h"

#include "core/DisplayHelpers.h"
#include "core/SharedSelf.h"
#include "orders/MoneyDetailMessage.h"
#include "orders/OrderViewKit.h"
#include "orders/TuiPiaoDetailMessage.h"
#include "platform/foundation/Strings.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Window.h"

using OrderViewKit::rgb;

std::shared_ptr<TicketTitleView> TicketTitleView::ticketTitleView() {
    auto view = std::make_shared<TicketTitleView>();
    view->wire();
    return view;
}

TicketTitleView::TicketTitleView() {
    backgroundColor = rgb(230, 230, 230);
    upper_ = std::make_shared<pf::View>();
    upper_->backgroundColor = pf::Color::white();
    upper_->accessibilityIdentifier = "ticketTitleUpper";
    addSubview(upper_);
    ticketState = OrderViewKit::label(upper_.get(), 18, rgb(253, 55, 96));
    ticketNumber = OrderViewKit::label(upper_.get(), 13, rgb(102, 102, 102));
    payDate = OrderViewKit::label(upper_.get(), 14, rgb(102, 102, 102));
    TotalMoneyShuoming = OrderViewKit::label(nullptr, 16, pf::Color::black());
    ticketMoney = OrderViewKit::label(nullptr, 18, rgb(253, 55, 96));
    addSubview(TotalMoneyShuoming);
    addSubview(ticketMoney);
}

void TicketTitleView::wire() {
    showXiangqing = pf::Button::create();
    showXiangqing->setTitle(kDetailTitle, pf::ControlState::Normal);
    showXiangqing->setTitleColor(rgb(66, 193, 234), pf::ControlState::Normal);
    showXiangqing->addTarget(sharedSelf(this), &TicketTitleView::showMoneyMessage, pf::ControlEvents::TouchUpInside);
    addSubview(showXiangqing);
}

bool TicketTitleView::hasPayDate(const PCMFlightOrderModel& order) { return !order.payDate.empty(); }

double TicketTitleView::returnTitlViewHeightWithPayBool(bool pay) {
    const double top = OrderViewKit::lineHeight(18) + OrderViewKit::lineHeight(13);
    return pay ? top + OrderViewKit::lineHeight(14) + 50 : top + 40;
}

void TicketTitleView::setBigModel(std::shared_ptr<PCMFlightOrderModel> order) {
    bigModel_ = std::move(order);
    if (!bigModel_) return;
    arrayM_.clear();
    for (const auto& passenger : bigModel_->flightPassengers) {
        arrayM_.push_back(passenger && passenger->flightCabin ? passenger->flightCabin->tktPrice : std::string());
    }
    payDatetext_ = bigModel_->payDate;
    setDataSource(FlightTicketMessage::of(*bigModel_));
    if (comeform_ == 1) {
        TotalMoneyShuoming->setText("退款金额:");
        ticketMoney->setText(bigModel_->refundTicketInfo ? bigModel_->refundTicketInfo->refundTotalFare : "");
    } else {
        TotalMoneyShuoming->setText("总额明细:");
        ticketMoney->setText(bigModel_->totalAmount);
    }
    setNeedsLayout();
}

void TicketTitleView::setDataSource(const FlightTicketMessage& message) {
    dataSource_ = message;
    ticketState->setText(message.currentOrderStatus == "退票中" ? "退票申请中" : message.currentOrderStatus);
    ticketNumber->setText(pf::replaceAll("订单号:" + message.orderNum, "(null)", ""));
    const bool unpaid = message.currentOrderStatus == "待支付";
    TotalMoneyShuoming->hidden = unpaid;
    ticketMoney->hidden = unpaid;
    if (showXiangqing) {
        showXiangqing->hidden = unpaid;
        showXiangqing->setEnabled(!unpaid);
    }
    if (!unpaid) ticketMoney->setText(message.allMoney);
    const bool pay = bigModel_ && hasPayDate(*bigModel_);
    viewHeight = pay ? 90 : 56;
    payDate->hidden = !pay;
    if (pay) payDate->setText("支付时间:" + bigModel_->payDate);
    setNeedsLayout();
}

void TicketTitleView::showMoneyMessage() {
    if (!bigModel_) return;
    if (comeform_ == 1) {
        auto detail = TuiPiaoDetailMessage::create();
        detail->setBigModel(bigModel_);
        detail->showInKeyWindow();
    } else {
        auto detail = MoneyDetailMessage::create();
        detail->setArrayM(arrayM_);
        detail->setDataSource(bigModel_);
        detail->showInKeyWindow();
    }
}

void TicketTitleView::layoutSubviews() {
    pf::View::layoutSubviews();
    const double width = bounds().width();
    upper_->setFrame({0, 0, width, viewHeight});
    const double stateLine = OrderViewKit::lineHeight(18);
    const double numberLine = OrderViewKit::lineHeight(13);
    const double payLine = OrderViewKit::lineHeight(14);
    // The caption, the amount and the detail button end the status line on the right: the band below
    // the upper area is too low for them.
    if (showXiangqing) showXiangqing->setFrame({width - 75, 8, 60, stateLine});
    ticketMoney->sizeToFit();
    const pf::Size money = ticketMoney->frame().size;
    const double moneyX = width - 75 - money.width;
    ticketMoney->setFrame({moneyX, 8 + (stateLine - money.height) / 2, money.width, money.height});
    TotalMoneyShuoming->sizeToFit();
    const pf::Size caption = TotalMoneyShuoming->frame().size;
    const double captionX = moneyX - 5 - caption.width;
    TotalMoneyShuoming->setFrame({captionX, 8 + (stateLine - caption.height) / 2, caption.width, caption.height});
    const double stateEnd = TotalMoneyShuoming->hidden ? width - 15 : captionX - 10;
    ticketState->setFrame({15, 8, std::max(0.0, stateEnd - 15), stateLine});
    ticketNumber->setFrame({15, 8 + stateLine + 4, width - 30, numberLine});
    payDate->setFrame({15, 8 + stateLine + 4 + numberLine + 10, width - 30, payLine});
}
