#include "messages/MessagesRoutes.h"

#include "base/Router.h"
#include "base/Routes.h"
#include "messages/PCMNotificationCenterNewViewController.h"
#include "messages/PCMNotificationCenterViewController.h"
#include "messages/NotificationNewTableViewController.h"
#include "messages/PersonCenterChatViewController.h"
#include "messages/ZqvPersonalNewsViewController.h"

namespace MessagesRoutes {

void registerRoutes() {
    Router::registerScreen(Routes::kNotificationCenter, [](const pf::Value& params) {
        auto centre = std::make_shared<PCMNotificationCenterViewController>();
        centre->setIsRefresh(params["isRefresh"].toBool());
        return centre;
    });
    Router::registerScreen(Routes::kNotificationCenterNew, [](const pf::Value& params) {
        auto centre = std::make_shared<PCMNotificationCenterNewViewController>();
        centre->setIsRefresh(params["isRefresh"].toBool());
        return centre;
    });
    Router::registerScreen(Routes::kPrivateChat, [](const pf::Value& params) {
        auto chat = std::make_shared<PersonCenterChatViewController>();
        chat->setOtherPersonId(params["otherPersonId"].toString());
        chat->setOtherName(params["otherName"].toString());
        return chat;
    });
    Router::registerScreen(Routes::kNoticesAndContacts, [](const pf::Value& params) {
        auto lists = std::make_shared<NotificationNewTableViewController>();
        lists->setIsNotification(params["isNotification"].toBool());
        lists->setTitleName(params["titleName"].toString());
        return lists;
    });
    Router::registerScreen(Routes::kPersonalNews, [](const pf::Value&) { return std::make_shared<ZqvPersonalNewsViewController>(); });
}

}  // namespace MessagesRoutes
