#include "flight/list/NewTicketRoundFlightListController.h"

#include "base/Contracts.h"
#include "base/Router.h"
#include "base/Routes.h"
#include "core/SharedSelf.h"
#include "flight/order/InlandFlightsDetailViewController.h"
#include "flight/search/FlightNumbers.h"
#include "flight/search/TRFlightSingleton.h"
#include "platform/controllers/NavigationController.h"
#include "platform/foundation/Strings.h"
#include "platform/ui/Label.h"

NewTicketRoundFlightListController::~NewTicketRoundFlightListController() {
    pf::NotificationCenter::defaultCenter().removeObserver(this);
}

void NewTicketRoundFlightListController::viewDidLoad() {
    FlightListBaseController::viewDidLoad();
    view()->accessibilityIdentifier = typeName();
    auto state = TRFlightSingleton::shareInstance();
    auto timeOf = [](const std::string& time) { return pf::utf16Length(time) > 11 ? pf::substringFrom(time, 11) : time; };
    const std::string departure = oneFlightModel_ ? timeOf(oneFlightModel_->departureTime) : std::string();
    const std::string arrival = oneFlightModel_ ? timeOf(oneFlightModel_->arriveTime) : std::string();
    const std::string flightNo = oneFlightModel_ ? oneFlightModel_->flightNo : std::string();
    const std::string price = oneCabinModel_ ? FlightNumbers::asWritten(oneCabinModel_->adultTicketPrice) : std::string();
    myNavView()->returnFlightLabel->setText(state->departYear() + "-" + state->departMonth() + "-" + state->departDay() +
                                            "  " + departure + "-" + arrival + "  " + flightNo + "  ￥" + price);
    std::weak_ptr<NewTicketRoundFlightListController> weak = weakSelf(this);
    pf::NotificationCenter::defaultCenter().addObserver(this, FlightRowNotifications::kNoLogin,
                                                        [weak](const pf::Notification&) {
                                                            auto self = weak.lock();
                                                            if (!self || !self->view()->window()) return;
                                                            Router::perform(Contracts::kLogin, {}, self,
                                                                            [](const Contracts::LoggedIn&) {});
                                                        });
}

void NewTicketRoundFlightListController::book(const FlightRowRecord& record) {
    auto nav = navigationController();
    if (!nav) return;
    auto form = std::make_shared<InlandFlightsDetailViewController>();
    form->setOneFlightModel(oneFlightModel_);
    form->setOneCabinModel(oneCabinModel_);
    form->setTowFlightModel(record.hangBan);
    form->setTowCabinModel(record.cangWei);
    form->setIsRoundTrip(true);
    form->setBackToList(backToList_);
    nav->pushViewController(form, true);
}
