#include "lottery/LotteryRoutes.h"

#include "base/Router.h"
#include "base/Routes.h"
#include "lottery/LotteryDrawDetailsController.h"
#include "lottery/LotteryDrawDetailsHappyController.h"
#include "lottery/LotteryDrawViewController.h"
#include "lottery/LotteryResultViewController.h"

namespace LotteryRoutes {

void registerRoutes() {
    Router::registerScreen(Routes::kLotteryDetail, [](const pf::Value& params) {
        auto detail = std::make_shared<LotteryDrawDetailsController>();
        detail->setGameId(params["gameId"].toString());
        detail->setStatus(long(params["status"].toInt()));
        return detail;
    });
    Router::registerScreen(Routes::kLotteryHappyDetail, [](const pf::Value& params) {
        auto detail = std::make_shared<LotteryDrawDetailsHappyController>();
        detail->setGameId(params["gameId"].toString());
        detail->setStatus(long(params["status"].toInt()));
        return detail;
    });
    Router::registerScreen(Routes::kLotteryHall, [](const pf::Value& params) {
        auto hall = std::make_shared<LotteryDrawViewController>();
        hall->setGametype(long(params["gametype"].toInt()));
        return hall;
    });
    Router::registerScreen(Routes::kLotteryRecords, [](const pf::Value& params) {
        auto records = std::make_shared<LotteryResultViewController>();
        records->setLookAllStr(params["lookAllStr"].toString());
        records->setGameType(long(params["gameType"].toInt()));
        return records;
    });
}

}  // namespace LotteryRoutes
