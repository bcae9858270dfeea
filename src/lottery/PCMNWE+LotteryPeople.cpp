#include "lottery/PCMNWE+LotteryPeople.h"

#include "core/AppSettings.h"

namespace {

PCMNWE::Request postDrawList(const std::string& path, const pf::Value& form, PCMNWE::Handler handler) {
    return ZqvNetAPIClient::postRequestWithUrl(AppSettings::shared().mainBase() + path, form, std::move(handler));
}

pf::Value historyForm(const std::string& gameId, long page) {
    return pf::Value::makeDict({{"gameId", gameId}, {"pageIndex", std::to_string(page)}, {"limit", "10"}});
}

pf::Value numbersForm(const PCMNWE::LotteryNumbersPage& query) {
    return pf::Value::makeDict({{"memberId", query.memberId},
                                {"id", query.drawId},
                                {"pageIndex", std::to_string(query.page)},
                                {"limit", "100"}});
}

}  // namespace

PCMNWE::Request PCMNWE::searchGameStobDetailsChampion(const std::string& gameId, Handler handler) {
    return postDrawList("stob/searchGameStobDetailsChampion", pf::Value::makeDict({{"gameId", gameId}}),
                        std::move(handler));
}

PCMNWE::Request PCMNWE::searchGameStobDetailsList(const std::string& gameId, long page, Handler handler) {
    return postDrawList("stob/searchGameStobDetailsList", historyForm(gameId, page), std::move(handler));
}

PCMNWE::Request PCMNWE::searchScoreGameDetailsList(const std::string& gameId, long page, Handler handler) {
    return postDrawList("scoreGame/searchScoreGameDetailsList", historyForm(gameId, page), std::move(handler));
}

PCMNWE::Request PCMNWE::searchGameLotteryNo(const LotteryNumbersPage& query, Handler handler) {
    return postDrawList("stob/searchGameLotteryNo", numbersForm(query), std::move(handler));
}

PCMNWE::Request PCMNWE::searchScoreGameLotteryNo(const LotteryNumbersPage& query, Handler handler) {
    return postDrawList("scoreGame/searchScoreGameLotteryNo", numbersForm(query), std::move(handler));
}

PCMNWE::Request PCMNWE::searchGameStobShare(const std::string& gameId, Handler handler) {
    return postDrawList("share/searchGameStobShare", pf::Value::makeDict({{"shareType", "8"}, {"gameid", gameId}}),
                        std::move(handler));
}

PCMNWE::Request PCMNWE::searchMyGame(const std::string& memberId, Handler handler) {
    return postDrawList("stob/searchMyGame", pf::Value::makeDict({{"memberId", memberId}}), std::move(handler));
}
