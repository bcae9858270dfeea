#include "lottery/LotteryRoutes.h"

#include "base/Router.h"
#include "base/screens/LotteryScreens.h"
#include "lottery/LotteryDrawDetailsController.h"
#include "lottery/LotteryDrawDetailsHappyController.h"
#include "lottery/LotteryDrawTimeAndCountViewController.h"
#include "lottery/LotteryDrawViewController.h"
#include "lottery/LotteryResultViewController.h"
#include "lottery/PCMGameRecordViewController.h"

namespace LotteryRoutes {

void registerRoutes() {
    Router::registerScreen(Routes::kLotteryDetail, [](const Routes::LotteryDetail& params) {
        auto detail = std::make_shared<LotteryDrawDetailsController>();
        detail->setGameId(params.gameId);
        detail->setStatus(params.status);
        return detail;
    });
    Router::registerScreen(Routes::kLotteryTimedDetail, [](const Routes::LotteryTimedDetail& params) {
        auto detail = std::make_shared<LotteryDrawTimeAndCountViewController>();
        detail->setGameId(params.gameId);
        detail->setStatus(params.status);
        return detail;
    });
    Router::registerScreen(Routes::kLotteryHappyDetail, [](const Routes::LotteryHappyDetail& params) {
        auto detail = std::make_shared<LotteryDrawDetailsHappyController>();
        detail->setGameId(params.gameId);
        detail->setStatus(params.status);
        return detail;
    });
    Router::registerScreen(Routes::kLotteryHall, [](const Routes::LotteryHall& params) {
        auto hall = std::make_shared<LotteryDrawViewController>();
        hall->setGametype(params.gametype);
        return hall;
    });
    Router::registerScreen(Routes::kLotteryRecords, [](const Routes::LotteryRecords& params) {
        auto records = std::make_shared<LotteryResultViewController>();
        records->setLookAllStr(params.lookAllStr);
        records->setGameType(params.gameType);
        return records;
    });
    Router::registerScreen(Routes::kLotteryGameRecords,
                           [](const NoParams&) { return std::make_shared<PCMGameRecordViewController>(); });
}

}  // namespace LotteryRoutes
