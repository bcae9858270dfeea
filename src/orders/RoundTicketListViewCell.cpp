#include "orders/RoundTicketListViewCell.h"

#include "core/Amounts.h"
#include "core/GlobalUtils+Lookups.h"
#include "core/orders/PCMFlightOrderModel.h"
#include "orders/OrderViewKit.h"
#include "platform/foundation/Strings.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"

namespace {

std::string first16(const std::string& text) { return pf::utf16Length(text) >= 16 ? pf::substringTo(text, 16) : text; }

}  // namespace

std::shared_ptr<RoundTicketListViewCell> RoundTicketListViewCell::roundTicketListViewCell() {
    auto cell = std::make_shared<RoundTicketListViewCell>();
    cell->build(150, 63);
    cell->myBuyBtn->addTarget(cell, &RoundTicketListViewCell::roundBuyClick, pf::ControlEvents::TouchUpInside);
    cell->myCancleBtn->addTarget(cell, &RoundTicketListViewCell::roundCancleClick, pf::ControlEvents::TouchUpInside);
    auto* content = cell->contentView().get();
    const auto dark = OrderViewKit::rgb(51, 51, 51);
    cell->left_adress = OrderViewKit::label(content, 11, OrderViewKit::rgb(102, 102, 102));
    cell->left_adress->setText("去");
    cell->right_adress = OrderViewKit::label(content, 11, OrderViewKit::rgb(102, 102, 102));
    cell->right_adress->setText("返");
    cell->roundLeftCity = OrderViewKit::label(content, 15, dark);
    cell->roundArriveCity = OrderViewKit::label(content, 15, dark);
    cell->roundArriveCity->setTextAlignment(pf::TextAlignment::Right);
    cell->roundLeftAirport = OrderViewKit::label(content, 12, dark);
    cell->roundArriveAirport = OrderViewKit::label(content, 12, dark);
    cell->roundArriveAirport->setTextAlignment(pf::TextAlignment::Right);
    cell->roundLeftDate = OrderViewKit::label(content, 10, dark);
    cell->roundArriveDate = OrderViewKit::label(content, 10, dark);
    cell->roundArriveDate->setTextAlignment(pf::TextAlignment::Right);
    cell->leftDate->setFont(OrderViewKit::font(10));
    cell->arriveDate->setFont(OrderViewKit::font(10));
    // As laid out: the main button reads "查看" and no icon shows until a status says otherwise.
    cell->myBuyBtn->setTitle("查看", pf::ControlState::Normal);
    cell->right_view_width = OrderViewKit::scaled(50);
    return cell;
}

void RoundTicketListViewCell::setOrderModel(std::shared_ptr<PCMFlightOrderModel> order) {
    orderModel_ = std::move(order);
    if (!orderModel_) return;
    const PCMFlightOrderModel& o = *orderModel_;
    std::string firstClass, lastClass;
    if (!o.flightSegments.empty() && o.flightSegments.front() && o.flightSegments.back()) {
        const PCMFlightSegmentModel& first = *o.flightSegments.front();
        const PCMFlightSegmentModel& last = *o.flightSegments.back();
        dateAndTime->setText(first16(first.departureDate));
        flightNo->setText(first.flightNo);
        leftCity->setText(first.dispartureCityCode);
        arriveCity->setText(first.arrivalCityCode);
        leftAirPort->setText(first.depTerm);
        arriveAirPort->setText(first.arrTerm);
        leftDate->setText(first16(first.departureDate));
        arriveDate->setText(first16(first.arrivalDate));
        roundLeftCity->setText(GlobalUtils::getCityNameWithCityCode(last.disparture).value_or(""));
        roundArriveCity->setText(GlobalUtils::getCityNameWithCityCode(last.arrival).value_or(""));
        roundLeftAirport->setText(last.depTerm);
        roundArriveAirport->setText(last.arrTerm);
        roundLeftDate->setText(first16(last.departureDate));
        roundArriveDate->setText(first16(last.arrivalDate));
        firstClass = first.classCode;
        lastClass = last.classCode;
    }
    const std::string status = o.customOrderStatus();
    payStatue->setText(status);
    // The amount still to pay as it is paid, by its integer value; one that is no plain decimal,
    // which nothing pays, as it came.
    ticketPrice->setText("￥" + Amounts::shownAsPaid(o.waitPayAmount, o.waitPayAmount));

    Look look;
    look.rightWidth = 55;
    if (status == "待支付") {
        look.buyTitle = "去支付";
        look.cancelShown = true;
        look.smallDeleteShown = true;
    } else if (status == "已出票") {
        look.buyTitle = "申请退票";
        look.buyShown = !isMayBackTicketAlreadayPay(firstClass) && !isMayBackTicketAlreadayPay(lastClass);
        look.smallDeleteShown = true;
    } else if (status == "部分退票") {
        look.buyTitle = "申请退票";
        look.buyShown = !isMayBackTicketAlreadayPay(firstClass);
    } else if (status == "退票中") {
        look.buyShown = false;
        look.rightWidth = 45;
    } else if (status == "已取消" || status == "已完成") {
        look.buyShown = false;
        look.bigDeleteShown = true;
        look.stampShown = status == "已取消";
        look.back = "hui_back_image";
        look.rightWidth = 45;
        look.grey = true;
    } else {
        // Any other status keeps the row as laid out.
        back_image->setImage(pf::Image::named("back_image"));
        addFilledSeparators();
        return;
    }
    apply(look);
    if (look.grey) {
        for (const auto& label : {roundLeftCity, roundArriveCity, roundLeftDate}) label->setTextColor(cancelColor());
    }
    addFilledSeparators();
}

void RoundTicketListViewCell::roundBuyClick() {
    auto delegate = delegate_.lock();
    if (!delegate || !orderModel_) return;
    const std::string status = orderModel_->customOrderStatus();
    if (status == "待支付") {
        delegate->roundTicketListViewCellBuy(*this, orderModel_);
    } else if (status == "已出票" || status == "部分退票") {
        delegate->roundTicketListViewCellReturnTicketBtnClick(*this, orderModel_);
    }
}

void RoundTicketListViewCell::roundCancleClick() {
    std::weak_ptr<RoundTicketListViewCell> weak = std::static_pointer_cast<RoundTicketListViewCell>(shared_from_this());
    askCancel([weak] {
        auto self = weak.lock();
        if (!self) return;
        if (auto delegate = self->delegate_.lock()) delegate->roundTicketListViewCellCancle(*self, self->orderModel_);
    });
}

void RoundTicketListViewCell::layoutSubviews() {
    FlightOrderRow::layoutSubviews();
    const double leftWidth = leftColumnWidth();
    const double top = 5 + OrderViewKit::scaled(30);
    const double half = leftWidth / 2;
    left_top_view->setFrame({15, top, leftWidth, OrderViewKit::scaled(63)});
    left_adress->setFrame({15, top + 2, 16, 16});
    leftCity->setFrame({18, 2, half - 18, 20});
    arriveCity->setFrame({half, 2, half, 20});
    leftAirPort->setFrame({15, top + 22, half, 16});
    arriveAirPort->setFrame({15 + half, top + 22, half, 16});
    leftDate->setFrame({15, top + 40, half, 14});
    arriveDate->setFrame({15 + half, top + 40, half, 14});
    const double lower = top + OrderViewKit::scaled(63) + 3;
    right_adress->setFrame({15, lower, 16, 16});
    roundLeftCity->setFrame({33, lower, half - 18, 20});
    roundArriveCity->setFrame({15 + half, lower, half, 20});
    roundLeftAirport->setFrame({15, lower + 20, half, 16});
    roundArriveAirport->setFrame({15 + half, lower + 20, half, 16});
    roundLeftDate->setFrame({15, lower + 38, half, 14});
    roundArriveDate->setFrame({15 + half, lower + 38, half, 14});
}
