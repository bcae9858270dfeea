#pragma once
// The message screens that other folders open (see Router.h): each route with the struct of what
// it takes. The messages feature registers them (MessagesRoutes::registerRoutes).
#include <string>

#include "base/RouteParams.h"
#include "base/Router.h"

namespace Routes {

// The messenger feed (PCMNotificationCenterViewController).
struct NotificationCenter {
    bool isRefresh = false;  // the loading view while it fetches
};
QV_ROUTE_PARAMS(NotificationCenter, isRefresh)
inline constexpr ScreenRoute<NotificationCenter> kNotificationCenter{"messages/notificationCenter"};

// The newer three-segment message centre (PCMNotificationCenterNewViewController).
struct NotificationCenterNew {
    bool isRefresh = false;  // the loading view while it fetches
};
QV_ROUTE_PARAMS(NotificationCenterNew, isRefresh)
inline constexpr ScreenRoute<NotificationCenterNew> kNotificationCenterNew{"messages/notificationCenterNew"};

// The private chat with one member (PersonCenterChatViewController).
struct PrivateChat {
    std::string otherPersonId{};
    std::string otherName{};  // the title; none: "聊天"
};
QV_ROUTE_PARAMS(PrivateChat, otherPersonId, otherName)
inline constexpr ScreenRoute<PrivateChat> kPrivateChat{"messages/chat"};

// The member's social notices or chat contacts (NotificationNewTableViewController).
struct NoticesAndContacts {
    bool isNotification = false;  // true: the notices; else the contacts
    std::string titleName{};      // the title
};
QV_ROUTE_PARAMS(NoticesAndContacts, isNotification, titleName)
inline constexpr ScreenRoute<NoticesAndContacts> kNoticesAndContacts{"messages/noticesAndContacts"};

// The "我的消息" menu of notices and chats with their unread counts (ZqvPersonalNewsViewController).
inline constexpr ScreenRoute<NoParams> kPersonalNews{"messages/personalNews"};

}  // namespace Routes
