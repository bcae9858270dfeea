#include "community/companions/PCMNWE+MateDetail.h"

#include "core/AppSettings.h"

namespace {

PCMNWE::Request postMateDetail(const char* path, pf::Value fields, PCMNWE::Handler handler) {
    return ZqvNetAPIClient::postRequestWithUrl(AppSettings::shared().mainBase() + path, fields, std::move(handler));
}

PCMNWE::Request postForMate(const char* path, const std::string& mateId, PCMNWE::Handler handler) {
    return postMateDetail(path, pf::Value::makeDict({{"mateId", mateId}}), std::move(handler));
}

}  // namespace

PCMNWE::Request PCMNWE::mateDetail(const std::string& mateId, const std::string& memberId, Handler handler) {
    return postMateDetail("tripmate/getMateDetail", pf::Value::makeDict({{"mateId", mateId}, {"memberId", memberId}}),
                          std::move(handler));
}

PCMNWE::Request PCMNWE::favMate(const std::string& mateId, Handler handler) {
    return postForMate("tripmate/favMate", mateId, std::move(handler));
}

PCMNWE::Request PCMNWE::cancelFavMate(const std::string& mateId, Handler handler) {
    return postForMate("tripmate/cancelFavMate", mateId, std::move(handler));
}

PCMNWE::Request PCMNWE::cancelApplyMate(const std::string& mateId, Handler handler) {
    return postForMate("tripmate/cancelApplyMate", mateId, std::move(handler));
}

PCMNWE::Request PCMNWE::cancelMate(const std::string& mateId, Handler handler) {
    return postForMate("tripmate/cancelMate", mateId, std::move(handler));
}

PCMNWE::Request PCMNWE::communityShare(const std::string& targetId, Handler handler) {
    return postMateDetail("share/communityShare", pf::Value::makeDict({{"shareType", "13"}, {"targetId", targetId}}),
                          std::move(handler));
}
