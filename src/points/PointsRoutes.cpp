#include "points/PointsRoutes.h"

#include "base/Router.h"
#include "base/Routes.h"
#include "points/ScoreRechargeViewController.h"

namespace PointsRoutes {

void registerRoutes() {
    Router::registerScreen(Routes::kScoreRecharge, [](const pf::Value& params) {
        auto recharge = std::make_shared<ScoreRechargeViewController>();
        recharge->setRechargeType(long(params["rechargeType"].toInt()));
        recharge->setNeedScore(params["shortfall"].isAbsent()
                                   ? long(params["needScore"].toInt())
                                   : ScoreRechargeViewController::presetForShortfall(long(params["shortfall"].toInt())));
        recharge->setIsBack(params["isBack"].toBool());
        return recharge;
    });
}

}  // namespace PointsRoutes
