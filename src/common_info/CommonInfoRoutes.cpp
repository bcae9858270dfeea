#include "common_info/CommonInfoRoutes.h"

#include "base/Router.h"
#include "base/Routes.h"
#include "common_info/AddContactViewController.h"
#include "common_info/AddTravellerViewController.h"
#include "common_info/PCMPassengerViewController.h"

namespace CommonInfoRoutes {

void registerRoutes() {
    Router::registerScreen(Routes::kAddTraveller, [](const pf::Value& params) {
        auto form = std::make_shared<AddTravellerViewController>();
        form->isEdit = false;
        form->travelType = params["travelType"].isAbsent() ? 1 : long(params["travelType"].toInt());
        form->tentCertType = params["tentCertType"].isString() ? params["tentCertType"].asString() : "1";
        form->isOrder = !params["isOrder"].isAbsent() && params["isOrder"].toBool();
        return form;
    });
    Router::registerScreen(Routes::kAddContact, [](const pf::Value&) {
        auto form = std::make_shared<AddContactViewController>();
        form->isAdd = true;
        return form;
    });
    Router::registerScreen(Routes::kPassengers, [](const pf::Value& params) {
        auto screen = std::make_shared<PCMPassengerViewController>();
        screen->setIsBack(params["isBack"].toBool());
        screen->setIsContact(params["isContact"].toBool());
        return screen;
    });
}

}  // namespace CommonInfoRoutes
