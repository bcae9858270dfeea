#pragma once
// MessagesRoutes: the message centres ({"isRefresh"}: the loading view shows while the first load
// runs) and the private chat ({"otherPersonId", "otherName"}).
namespace MessagesRoutes {

void registerRoutes();

}  // namespace MessagesRoutes
