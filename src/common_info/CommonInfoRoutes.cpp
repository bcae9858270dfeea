#include "common_info/CommonInfoRoutes.h"

#include "base/Contracts.h"
#include "base/Router.h"
#include "base/screens/CommonInfoScreens.h"
#include "common_info/AddContactViewController.h"
#include "common_info/AddTravellerViewController.h"
#include "common_info/ContactViewController.h"
#include "common_info/PCMAddressViewController.h"
#include "common_info/PCMPassengerViewController.h"
#include "common_info/TravellerViewController.h"
#include "platform/controllers/NavigationController.h"

namespace {

// Pushes `screen` on the stack of the screen that asked; nothing without one.
void pushOver(const std::shared_ptr<pf::ViewController>& from, const std::shared_ptr<pf::ViewController>& screen) {
    auto nav = from ? from->navigationController() : nullptr;
    if (nav) nav->pushViewController(screen, true);
}

}  // namespace

namespace CommonInfoRoutes {

void registerRoutes() {
    Router::registerScreen(Routes::kAddTraveller, [](const Routes::AddTraveller& params) {
        auto form = std::make_shared<AddTravellerViewController>();
        form->isEdit = false;
        form->travelType = params.travelType;
        form->tentCertType = params.tentCertType;
        form->isOrder = params.isOrder;
        return form;
    });
    Router::registerScreen(Routes::kAddContact, [](const NoParams&) {
        auto form = std::make_shared<AddContactViewController>();
        form->isAdd = true;
        return form;
    });

    Router::registerAction(Contracts::kPickTravellers, [](const Contracts::PickTravellers& params,
                                                          const std::shared_ptr<pf::ViewController>& from, auto done) {
        auto picker = std::make_shared<TravellerViewController>();
        picker->travelType = params.travelType;
        picker->selectedPassengerArray = params.selected;
        picker->maxSelectedNum = params.maxSelectedNum;
        picker->canSelectChild = params.canSelectChild;
        picker->source = params.source;
        picker->travellerSourceType = params.travellerSourceType;
        picker->onChosen = std::move(done);
        pushOver(from, picker);
    });
    Router::registerAction(Contracts::kEditTraveller, [](const Contracts::EditTraveller& params,
                                                         const std::shared_ptr<pf::ViewController>& from, auto done) {
        auto form = std::make_shared<AddTravellerViewController>();
        form->isEdit = params.isEdit;
        form->isOrder = params.isOrder;
        form->travellerModel = params.traveller;
        form->tentCertType = params.tentCertType;
        form->travelType = params.travelType;
        form->onOutcome = std::move(done);
        pushOver(from, form);
    });
    Router::registerAction(Contracts::kPickContact, [](const Contracts::PickContact& params,
                                                       const std::shared_ptr<pf::ViewController>& from, auto done) {
        auto picker = std::make_shared<ContactViewController>();
        picker->isAccount = false;
        picker->contactModel = params.chosen;
        picker->onChosen = std::move(done);
        pushOver(from, picker);
    });
    Router::registerAction(Contracts::kEditContact, [](const Contracts::EditContact& params,
                                                       const std::shared_ptr<pf::ViewController>& from, auto done) {
        auto form = std::make_shared<AddContactViewController>();
        form->isAdd = !params.contact;
        form->contactModel = params.contact;
        form->onOutcome = std::move(done);
        pushOver(from, form);
    });
    Router::registerScreen(Routes::kPassengers, [](const Routes::Passengers& params) {
        auto screen = std::make_shared<PCMPassengerViewController>();
        screen->setIsBack(params.isBack);
        screen->setIsContact(params.isContact);
        return screen;
    });
    Router::registerScreen(Routes::kAddressList,
                           [](const NoParams&) { return std::make_shared<PCMAddressViewController>(); });
}

}  // namespace CommonInfoRoutes
