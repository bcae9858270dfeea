#include "core/PCMNWE+DrawDetail.h"

#include "core/AppSettings.h"

namespace {

PCMNWE::Request postDrawDetail(const std::string& path, const pf::Value& form, PCMNWE::Handler handler) {
    return ZqvNetAPIClient::postRequestWithUrl(AppSettings::shared().mainBase() + path, form, std::move(handler));
}

}  // namespace

PCMNWE::Request PCMNWE::searchGameDetail(const std::string& gameId, const std::string& memberId, Handler handler) {
    pf::Value form = pf::Value::makeDict({{"memberId", memberId}});
    if (!gameId.empty()) form.set("id", gameId);
    return postDrawDetail("stob/searchGameDetail", form, std::move(handler));
}

PCMNWE::Request PCMNWE::searchScoreGameDetail(const std::string& gameId, const std::string& memberId,
                                              Handler handler) {
    return postDrawDetail("scoreGame/searchScoreGameDetail",
                          pf::Value::makeDict({{"id", gameId}, {"memberId", memberId}}), std::move(handler));
}
