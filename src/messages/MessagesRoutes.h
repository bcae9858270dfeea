#pragma once
// MessagesRoutes: the message centres ({"isRefresh"}: show the loading view while fetching).
namespace MessagesRoutes {

void registerRoutes();

}  // namespace MessagesRoutes
