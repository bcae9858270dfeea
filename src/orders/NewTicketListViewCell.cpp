#include "orders/NewTicketListViewCell.h"

#include "core/orders/PCMFlightOrderModel.h"
#include "orders/OrderViewKit.h"
#include "platform/foundation/Strings.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"

namespace {

// The first `n` characters of a date text ("" when it is shorter).
std::string prefix(const std::string& text, size_t n) {
    return pf::utf16Length(text) >= n ? pf::substringTo(text, n) : text;
}

// The time after the day of a "yyyy-MM-dd HH:mm" text: its characters 10 to 15.
std::string timeOf(const std::string& text) {
    const size_t length = pf::utf16Length(text);
    if (length <= 10) return "";
    return pf::substringTo(pf::substringFrom(text, 10), std::min<size_t>(6, length - 10));
}

}  // namespace

std::shared_ptr<NewTicketListViewCell> NewTicketListViewCell::newTicketListCell() {
    auto cell = std::make_shared<NewTicketListViewCell>();
    cell->build(140, 55);
    cell->myBuyBtn->addTarget(cell, &NewTicketListViewCell::payTicket, pf::ControlEvents::TouchUpInside);
    cell->myCancleBtn->addTarget(cell, &NewTicketListViewCell::cancleTicket, pf::ControlEvents::TouchUpInside);
    cell->leftTime = OrderViewKit::label(cell->contentView().get(), 15, OrderViewKit::rgb(51, 51, 51));
    cell->arriveTime = OrderViewKit::label(cell->contentView().get(), 15, OrderViewKit::rgb(51, 51, 51));
    cell->arriveTime->setTextAlignment(pf::TextAlignment::Right);
    return cell;
}

NewTicketListViewCell::NewTicketListViewCell() : FlightOrderRow() {}

std::string NewTicketListViewCell::firstClassCode() const {
    return orderModel_ && !orderModel_->flightSegments.empty() && orderModel_->flightSegments.front()
               ? orderModel_->flightSegments.front()->classCode
               : std::string();
}

bool NewTicketListViewCell::couldBackTicketAlreadayPay(const std::string& classCode) const {
    if (orderModel_ && orderModel_->is51Book()) return true;
    return !isUnrefundableClass(classCode);
}

void NewTicketListViewCell::setOrderModel(std::shared_ptr<PCMFlightOrderModel> order) {
    orderModel_ = std::move(order);
    if (!orderModel_) return;
    const PCMFlightOrderModel& o = *orderModel_;
    if (!o.flightSegments.empty() && o.flightSegments.front()) {
        const PCMFlightSegmentModel& seg = *o.flightSegments.front();
        dateAndTime->setText(prefix(seg.departureDate, 16));
        flightNo->setText(seg.flightNo);
        leftCity->setText(seg.dispartureCityCode);
        arriveCity->setText(seg.arrivalCityCode);
        leftAirPort->setText(seg.depTerm);
        arriveAirPort->setText(seg.arrTerm);
        leftDate->setText(prefix(seg.departureDate, 10));
        leftTime->setText(timeOf(seg.departureDate));
        arriveDate->setText(prefix(seg.arrivalDate, 10));
        arriveTime->setText(timeOf(seg.arrivalDate));
    }
    payStatue->setText(o.customOrderStatus());
    ticketPrice->setText("￥" + o.totalAmount);

    Look look;
    const std::string& status = o.orderStatus;
    if (status == "1") {
        look.buyTitle = "去支付";
        look.cancelShown = true;
        look.rightWidth = 55;
    } else if (status == "3") {
        look.buyTitle = couldBackTicketAlreadayPay(firstClassCode()) ? "申请退票" : "查看";
        look.rightWidth = 55;
    } else if (status == "8") {
        look.buyShown = false;
        look.bigDeleteShown = true;
        look.stampShown = true;
        look.back = "hui_back_image";
        look.rightWidth = 45;
        look.grey = true;
    } else if (status == "13") {
        look.buyShown = false;
        look.bigDeleteShown = true;
        look.bigDeleteImage = "shanchured";
        look.rightWidth = 45;
    } else if (status == "22") {
        look.smallDeleteShown = true;
    }
    apply(look);
    if (look.grey) {
        leftTime->setTextColor(cancelColor());
        arriveTime->setTextColor(cancelColor());
    }
    addFilledSeparators();
}

void NewTicketListViewCell::payTicket() {
    auto delegate = delegate_.lock();
    if (!delegate || !orderModel_) return;
    if (orderModel_->orderStatus == "1") {
        delegate->newTicketListViewCellBuyBtnClick(*this, orderModel_);
    } else if (orderModel_->orderStatus == "3" && couldBackTicketAlreadayPay(firstClassCode())) {
        delegate->newTicketListViewCellReturnTicketBtnClick(*this, orderModel_);
    } else {
        delegate->newTicketListViewCellPushToNextCon(*this, orderModel_);
    }
}

void NewTicketListViewCell::cancleTicket() {
    std::weak_ptr<NewTicketListViewCell> weak = std::static_pointer_cast<NewTicketListViewCell>(shared_from_this());
    askCancel([weak] {
        auto self = weak.lock();
        if (!self) return;
        if (auto delegate = self->delegate_.lock()) {
            delegate->newTicketListViewCellCancleBtnClick(*self, self->cancleBtn.get(), self->orderModel_);
        }
    });
}

void NewTicketListViewCell::layoutSubviews() {
    FlightOrderRow::layoutSubviews();
    const double leftWidth = leftColumnWidth();
    const double top = 5 + OrderViewKit::scaled(30);
    left_top_view->setFrame({15, top, leftWidth, OrderViewKit::scaled(55)});
    leftCity->setFrame({0, 5, leftWidth / 2, 22});
    arriveCity->setFrame({leftWidth / 2, 5, leftWidth / 2, 22});
    leftTime->setFrame({15, top + 28, leftWidth / 2, 20});
    arriveTime->setFrame({15 + leftWidth / 2, top + 28, leftWidth / 2, 20});
    const double lower = top + OrderViewKit::scaled(55) + 5;
    leftAirPort->setFrame({15, lower, leftWidth / 2, 18});
    arriveAirPort->setFrame({15 + leftWidth / 2, lower, leftWidth / 2, 18});
    leftDate->setFrame({15, lower + 20, leftWidth / 2, 16});
    arriveDate->setFrame({15 + leftWidth / 2, lower + 20, leftWidth / 2, 16});
}
