#include "orders/BuyTicketView.h"

#include "core/GlobalUtils+Lookups.h"
#include "orders/OrderViewKit.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"

std::shared_ptr<BuyTicketView> BuyTicketView::buyTicketView() {
    auto view = std::make_shared<BuyTicketView>();
    view->buyNextButton->addTarget(view, &BuyTicketView::buyNextBtn, pf::ControlEvents::TouchUpInside);
    view->buyAnotherBtn->addTarget(view, &BuyTicketView::buyAnotherBtnClick, pf::ControlEvents::TouchUpInside);
    return view;
}

BuyTicketView::BuyTicketView() {
    backgroundColor = OrderViewKit::rgb(230, 230, 230);
    for (auto* button : {&buyNextButton, &buyAnotherBtn}) {
        *button = pf::Button::create();
        (*button)->backgroundColor = pf::Color::white();
        addSubview(*button);
    }
    tickeLab = OrderViewKit::label(buyNextButton.get(), 14, pf::Color::black());
    anotherTickeLab = OrderViewKit::label(buyAnotherBtn.get(), 14, pf::Color::black());
    anotherTickeLab->setText(kAnotherTitle);
}

void BuyTicketView::setDataSource(const FlightTicketMessage& message) {
    const bool oneWay = message.flightSegment.size() <= 1;
    hideViewConstraint = oneWay ? 51 : 6;
    buyNextButton->setEnabled(oneWay);
    buyNextButton->hidden = !oneWay;
    if (oneWay && !message.flightSegment.empty() && message.flightSegment.front()) {
        const auto& segment = *message.flightSegment.front();
        tickeLab->setText(OrderViewKit::withoutNull(
            "订返程票（" + GlobalUtils::getCityNameWithCityCode(segment.arrival).value_or("") + "-" +
            GlobalUtils::getCityNameWithCityCode(segment.disparture).value_or("") + "）"));
    }
    setNeedsLayout();
}

void BuyTicketView::buyNextBtn() {
    if (backTicketBlock_) backTicketBlock_();
}

void BuyTicketView::buyAnotherBtnClick() {
    if (anotherTicketBlock_) anotherTicketBlock_();
}

void BuyTicketView::layoutSubviews() {
    pf::View::layoutSubviews();
    const double width = bounds().width();
    buyNextButton->setFrame({0, 6, width, 44});
    buyAnotherBtn->setFrame({0, hideViewConstraint, width, 44});
    tickeLab->setFrame({15, 0, width - 30, 44});
    anotherTickeLab->setFrame({15, 0, width - 30, 44});
}
