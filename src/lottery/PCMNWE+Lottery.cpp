#include "lottery/PCMNWE+Lottery.h"

#include "core/AppSettings.h"
#include "core/DisplayHelpers.h"

namespace {

PCMNWE::Request postLottery(const std::string& path, const pf::Value& form, PCMNWE::Handler handler,
                            ZqvNetAPIClient::Mapper mapper = {}) {
    return ZqvNetAPIClient::postRequestWithUrl(AppSettings::shared().mainBase() + path, form, std::move(mapper),
                                               std::move(handler));
}

pf::Value joinForm(const PCMNWE::DrawJoin& join) {
    pf::Value form = pf::Value::makeDict({{"gameId", join.gameId},
                                          {"memberId", join.memberId},
                                          {"intoIntegral", join.intoIntegral},
                                          {"dataOrigin", "qrvIos"},
                                          {"type", join.type}});
    if (join.isTask) form.set("isTask", *join.isTask);
    if (join.tokenCode) form.set("tokenCode", *join.tokenCode);
    return form;
}

}  // namespace

PCMNWE::Request PCMNWE::getMemberScore(const std::string& memberId, Handler handler) {
    return postLottery("stob/getMemberScore", pf::Value::makeDict({{"memberId", memberId}, {"intoIntegral", "0"}}),
                       std::move(handler));
}

std::optional<std::string> PCMNWE::deliveryCheckCode(const ServiceReply& reply) {
    const pf::Value& data = reply.data.value();
    if (DisplayHelpers::isEmptyValue(data)) return std::nullopt;
    return data.toString();
}

PCMNWE::Request PCMNWE::addGameStob(const DrawJoin& join, Handler handler) {
    return postLottery("stob/addGameStob", joinForm(join), std::move(handler));
}

PCMNWE::Request PCMNWE::addScoreGame(const DrawJoin& join, Handler handler) {
    return postLottery("scoreGame/addScoreGame", joinForm(join), std::move(handler));
}

PCMNWE::Request PCMNWE::searchGameProduct(bool happy, const std::string& memberId, long pageIndex,
                                          ZqvNetAPIClient::Mapper mapper, Handler handler) {
    return postLottery(happy ? "scoreGame/searchScoreGameList" : "stob/searchGameProduct",
                       pf::Value::makeDict({{"limit", std::to_string(hallPageSize(happy))},
                                            {"memberId", memberId},
                                            {"status", "1"},
                                            {"pageIndex", std::to_string(pageIndex)}}),
                       std::move(handler), std::move(mapper));
}

PCMNWE::Request PCMNWE::searchGameWinningRolling(bool happy, ZqvNetAPIClient::Mapper mapper, Handler handler) {
    return postLottery(happy ? "scoreGame/searchScoreGameWinningRolling" : "stob/searchGameWinningRolling",
                       pf::Value::makeDict(), std::move(handler), std::move(mapper));
}

PCMNWE::Request PCMNWE::searchPartakeGameProduct(bool happy, const std::string& memberId, const std::string& status,
                                                 long pageIndex, Handler handler) {
    return searchPartakeGameProduct(happy, memberId, status, pageIndex, {}, std::move(handler));
}

PCMNWE::Request PCMNWE::searchPartakeGameProduct(bool happy, const std::string& memberId, const std::string& status,
                                                 long pageIndex, ZqvNetAPIClient::Mapper mapper, Handler handler) {
    return postLottery(happy ? "scoreGame/searchPartakeScoreGameIsWin" : "stob/searchPartakeGameProduct",
                       pf::Value::makeDict({{"memberId", memberId},
                                            {"status", status},
                                            {"pageIndex", std::to_string(pageIndex)},
                                            {"limit", std::to_string(hallPageSize(happy))}}),
                       std::move(handler), std::move(mapper));
}
