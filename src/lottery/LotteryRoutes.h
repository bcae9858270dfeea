#pragma once
// LotteryRoutes: the draw details and the lottery hall (see Routes.h).
namespace LotteryRoutes {

void registerRoutes();

}  // namespace LotteryRoutes
