#include "flight/list/NewTicketFlightListController.h"

#include "base/Contracts.h"
#include "base/Router.h"
#include "base/Routes.h"
#include "core/GlobalUtils+Member.h"
#include "core/NotificationManager.h"
#include "core/SharedSelf.h"
#include "flight/list/NewTicketRoundFlightListController.h"
#include "flight/list/PCMNWE+FlightList.h"
#include "flight/order/InlandFlightsDetailViewController.h"
#include "flight/search/TRFlightSingleton.h"
#include "platform/controllers/NavigationController.h"

void NewTicketFlightListController::viewDidLoad() {
    FlightListBaseController::viewDidLoad();
    view()->accessibilityIdentifier = typeName();
}

void NewTicketFlightListController::viewWillAppear(bool animated) {
    FlightListBaseController::viewWillAppear(animated);
    if (reflishTable_) {
        sendSearchFlightListRequest();
        reflishTable_ = false;
    }
    removeRowObservers();
    pf::NotificationCenter::defaultCenter().removeObserver(this, FlightRowNotifications::kNoLogin);
    addRowObservers();
    std::weak_ptr<NewTicketFlightListController> weak = weakSelf(this);
    pf::NotificationCenter::defaultCenter().addObserver(this, FlightRowNotifications::kNoLogin,
                                                        [weak](const pf::Notification&) {
                                                            if (auto self = weak.lock()) self->noLogin();
                                                        });
}

void NewTicketFlightListController::viewDidDisappear(bool animated) {
    FlightListBaseController::viewDidDisappear(animated);
    removeRowObservers();
    pf::NotificationCenter::defaultCenter().removeObserver(this, FlightRowNotifications::kNoLogin);
}

void NewTicketFlightListController::addFlightRequestFields(PCMNWE::FlightListQuery& query) const {
    if (isRoundTrip_) query.returnDate = TRFlightSingleton::returnDateString();
    if (auto task = NotificationManager::shareManager()->isTask(); task && !task->empty()) query.isTask = *task;
}

void NewTicketFlightListController::noLogin() {
    Router::perform(Contracts::kLogin, {}, sharedSelf(this), [](const Contracts::LoggedIn&) {});
}

void NewTicketFlightListController::book(const FlightRowRecord& record) {
    if (GlobalUtils::getMemberId().empty()) {
        noLogin();
        return;
    }
    auto nav = navigationController();
    if (!nav) return;
    if (!isRoundTrip_) {
        auto form = std::make_shared<InlandFlightsDetailViewController>();
        form->setOneCabinModel(record.cangWei);
        form->setOneFlightModel(record.hangBan);
        form->setOneCangWeiStr(record.cangWeiStr);
        form->setBackToList(backHere());
        nav->pushViewController(form, true);
        return;
    }
    auto back = std::make_shared<NewTicketRoundFlightListController>();
    back->setOneFlightModel(record.hangBan);
    back->setOneCabinModel(record.cangWei);
    back->setIsRoundTrip(true);
    back->setIsSecond(true);
    back->setOneCangWeiStr(record.cangWeiStr);
    back->setBackToList(backHere());
    nav->pushViewController(back, true);
}

std::function<bool()> NewTicketFlightListController::backHere() {
    std::weak_ptr<NewTicketFlightListController> weak = weakSelf(this);
    return [weak] {
        auto self = weak.lock();
        auto nav = self ? self->navigationController() : nullptr;
        if (!nav) return false;
        self->setReflishTable(true);
        nav->popToViewController(self, true);
        return true;
    };
}
