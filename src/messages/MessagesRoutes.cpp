#include "messages/MessagesRoutes.h"

#include "base/Router.h"
#include "base/screens/MessagesScreens.h"
#include "messages/PCMNotificationCenterNewViewController.h"
#include "messages/PCMNotificationCenterViewController.h"
#include "messages/NotificationNewTableViewController.h"
#include "messages/PersonCenterChatViewController.h"
#include "messages/ZqvPersonalNewsViewController.h"

namespace MessagesRoutes {

void registerRoutes() {
    Router::registerScreen(Routes::kNotificationCenter, [](const Routes::NotificationCenter& params) {
        auto centre = std::make_shared<PCMNotificationCenterViewController>();
        centre->setIsRefresh(params.isRefresh);
        return centre;
    });
    Router::registerScreen(Routes::kNotificationCenterNew, [](const Routes::NotificationCenterNew& params) {
        auto centre = std::make_shared<PCMNotificationCenterNewViewController>();
        centre->setIsRefresh(params.isRefresh);
        return centre;
    });
    Router::registerScreen(Routes::kPrivateChat, [](const Routes::PrivateChat& params) {
        auto chat = std::make_shared<PersonCenterChatViewController>();
        chat->setOtherPersonId(params.otherPersonId);
        chat->setOtherName(params.otherName);
        return chat;
    });
    Router::registerScreen(Routes::kNoticesAndContacts, [](const Routes::NoticesAndContacts& params) {
        auto lists = std::make_shared<NotificationNewTableViewController>();
        lists->setIsNotification(params.isNotification);
        lists->setTitleName(params.titleName);
        return lists;
    });
    Router::registerScreen(Routes::kPersonalNews,
                           [](const NoParams&) { return std::make_shared<ZqvPersonalNewsViewController>(); });
}

}  // namespace MessagesRoutes
