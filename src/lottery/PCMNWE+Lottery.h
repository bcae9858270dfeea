#pragma once
// PCMNWE: the requests of the draw detail screens beside the draw's detail (core/PCMNWE+DrawDetail.h)
// and the points balance (core/PCMNWE+Payment.h): the delivery-information check and the joins.
#include <optional>
#include <string>

#include "core/PCMNWE.h"

namespace PCMNWE {

// "stob/getMemberScore" with `memberId` and `intoIntegral` "0": whether the member's delivery
// information is complete. An accepted reply's `data` is a code ("2": the member has to complete
// it for a prize); read with deliveryCheckCode().
Request getMemberScore(const std::string& memberId, Handler handler);
// The code of a delivery-information check's reply: nullopt when `data` is missing, null or empty.
std::optional<std::string> deliveryCheckCode(const ServiceReply& reply);

// What a join sends.
struct DrawJoin {
    std::string gameId{};
    std::string memberId{};
    std::string intoIntegral{};             // the points spent: participations × points of one
    std::string type{};                     // the draw's type, sent back unchanged
    std::optional<std::string> isTask{};    // the pending task code, when there is one
    std::optional<std::string> tokenCode{}; // the draw's join token, when the detail gave one
};

// "stob/addGameStob" (a treasure draw) and "scoreGame/addScoreGame" (a happy draw): `gameId`,
// `memberId`, `intoIntegral`, `dataOrigin` "qrvIos", `type`, then `isTask` and `tokenCode` when
// given. The reply's code and message say how it went ("1030": the draw is full).
Request addGameStob(const DrawJoin& join, Handler handler);
Request addScoreGame(const DrawJoin& join, Handler handler);

}  // namespace PCMNWE
