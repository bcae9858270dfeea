#include "orders/TicketView.h"

#include "core/DateEx.h"
#include "core/GlobalUtils+Lookups.h"
#include "core/SharedSelf.h"
#include "core/orders/ModifyRefundStipModel.h"
#include "core/orders/PCMNWE+Orders.h"
#include "orders/OrderViewKit.h"
#include "platform/foundation/DateFormatter.h"
#include "platform/foundation/Strings.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "widgets/TipOneView.h"

using OrderViewKit::rgb;

namespace {

std::optional<double> segmentDate(const std::string& text) {
    pf::DateFormatter formatter("yyyy-MM-dd HH:mm:ss");
    formatter.setLocale("en_US");
    return formatter.dateFromString(text);
}

std::string trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\n\r");
    if (first == std::string::npos) return "";
    const auto last = text.find_last_not_of(" \t\n\r");
    return text.substr(first, last - first + 1);
}

}  // namespace

std::shared_ptr<TicketView> TicketView::ticketView() {
    auto view = std::make_shared<TicketView>();
    view->wire();
    return view;
}

TicketView::TicketView() {
    backgroundColor = rgb(230, 230, 230);
    companyIcon = std::make_shared<pf::ImageView>();
    showGoOrBackImage = std::make_shared<pf::ImageView>();
    goImage = std::make_shared<pf::ImageView>();
    goImage->setImage(pf::Image::named("flight_go_line"));
    for (const auto& image : {companyIcon, showGoOrBackImage, goImage}) addSubview(image);
    const auto grey = rgb(102, 102, 102);
    companyName = OrderViewKit::label(this, 14, grey);
    hangBanNum = OrderViewKit::label(this, 14, grey);
    phoneNum = OrderViewKit::label(this, 13, grey);
    hangBanMessage = OrderViewKit::label(this, 14, grey);
    startTime = OrderViewKit::label(this, 14, pf::Color::black());
    arriveTime = OrderViewKit::label(this, 14, pf::Color::black());
    startAirPort = OrderViewKit::label(this, 16, pf::Color::black());
    arriveAirPort = OrderViewKit::label(this, 16, pf::Color::black());
    arriveTime->setTextAlignment(pf::TextAlignment::Right);
    arriveAirPort->setTextAlignment(pf::TextAlignment::Right);
}

void TicketView::wire() {
    tuigaiLab = pf::Button::create();
    tuigaiLab->setTitle(kRulesTitle, pf::ControlState::Normal);
    tuigaiLab->setTitleColor(rgb(66, 193, 234), pf::ControlState::Normal);
    tuigaiLab->titleLabel()->setFont(OrderViewKit::font(14));
    tuigaiLab->addTarget(sharedSelf(this), &TicketView::tuiGaiShuoMing, pf::ControlEvents::TouchUpInside);
    addSubview(tuigaiLab);
}

double TicketView::returnTickerViewHeight() { return OrderViewKit::lineHeight(14) + 100 + 42; }

void TicketView::setBigModel(std::shared_ptr<PCMFlightOrderModel> order) {
    bigModel_ = std::move(order);
    if (!bigModel_) return;
    flightPeopleGoAndBack_.assign(bigModel_->flightPassengers.begin(), bigModel_->flightPassengers.end());
    if (!bigModel_->flightSegments.empty()) setDataSource(bigModel_->flightSegments.back());
}

void TicketView::setDataSource(std::shared_ptr<PCMFlightSegmentModel> segment) {
    dataSource_ = std::move(segment);
    if (!dataSource_) return;
    const PCMFlightSegmentModel& s = *dataSource_;
    const auto departure = segmentDate(s.departureDate);
    const auto arrival = segmentDate(s.arrivalDate);
    hangBanMessage->setText(OrderViewKit::withoutNull(
        (departure ? DateEx::dateYearMouthDay(*departure) : "") + " " + (departure ? DateEx::dateWeek(*departure) : "") +
        " " + s.dispartureCityCode + "-" + s.arrivalCityCode + " " + GlobalUtils::getCangWeiStrWithCode(s.classCode)));
    startTime->setText(departure ? DateEx::dateHourMinute(*departure) : "");
    arriveTime->setText(arrival ? DateEx::dateHourMinute(*arrival) : "");
    startAirPort->setText(s.depTerm);
    arriveAirPort->setText(s.arrTerm);
    hangBanNum->setText(s.flightNo);
    companyName->setText(trimmed(s.airLineName));
    companyIcon->setImage(pf::Image::named(trimmed(s.airLineName)));
    setNeedsLayout();
}

void TicketView::setImageName(const std::string& name) { showGoOrBackImage->setImage(pf::Image::named(name)); }

void TicketView::tuiGaiShuoMing() {
    if (!dataSource_ || !bigModel_) return;
    const PCMFlightSegmentModel& s = *dataSource_;
    std::string price;
    for (const auto& passenger : flightPeopleGoAndBack_) {
        if (passenger && passenger->passagerType == "ADULT") {
            price = passenger->flightCabin ? passenger->flightCabin->tktPrice : "";
            break;
        }
    }
    // An order without a channel is asked for as the partner airline's own ("WQ") and keeps it.
    if (bigModel_->channelType.empty()) bigModel_->channelType = "WQ";
    const auto departure = segmentDate(s.departureDate);
    requests_.add(PCMNWE::getModifyRefundStip({.classCode = s.classCode,
                                                .airlineCode = s.airLineCode,
                                                .depDate = departure ? pf::DateFormatter::format(*departure, "yyyy-MM-dd") : "",
                                                .depCode = s.disparture,
                                                .arrCode = s.arrival,
                                                .price = price,
                                                .channelType = bigModel_->channelType},
                                               [](const ServiceReply& reply) {
                                                   if (reply.failed()) return;
                                                   TipOneView::presentInKeyWindow(RefundRules::ofReply(reply.body));
                                               }));
}

void TicketView::layoutSubviews() {
    pf::View::layoutSubviews();
    const double width = bounds().width();
    const double top = OrderViewKit::lineHeight(14);
    showGoOrBackImage->setFrame({10, 10, 40, top});
    companyIcon->setFrame({55, 10, top, top});
    companyName->setFrame({60 + top, 10, width / 2 - 60, top});
    hangBanNum->setFrame({width / 2, 10, width / 2 - 15, top});
    hangBanMessage->setFrame({15, 10 + top + 10, width - 30, top});
    startTime->setFrame({15, 10 + 2 * top + 25, width / 3, top});
    arriveTime->setFrame({width * 2 / 3 - 15, 10 + 2 * top + 25, width / 3, top});
    goImage->setFrame({(width - 60) / 2, 10 + 2 * top + 30, goWidthConstraint == 1 ? 1.0 : 60.0, 8});
    const double airports = OrderViewKit::lineHeight(16);
    startAirPort->setFrame({15, 10 + 3 * top + 30, width / 2 - 15, airports});
    arriveAirPort->setFrame({width / 2, 10 + 3 * top + 30, width / 2 - 15, airports});
    tuigaiLab->setFrame({width - 110, bounds().height() - 40, 100, 32});
    phoneNum->setFrame({15, bounds().height() - 36, width - 130, 24});
}
