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

// The lottery lists. `happy`: the happy draws ("scoreGame/"), else the treasure draws ("stob/").
// A hall page: "stob/searchGameProduct" (10 draws a page) or "scoreGame/searchScoreGameList" (6),
// with `limit`, `memberId`, `status` "1" (running draws) and `pageIndex` (from "0"); the draws are
// `data`.`root`; `mapper` (may be empty) runs on an accepted reply, off the main thread.
Request searchGameProduct(bool happy, const std::string& memberId, long pageIndex, ZqvNetAPIClient::Mapper mapper,
                          Handler handler);
// The latest winners: "stob/searchGameWinningRolling" or "scoreGame/searchScoreGameWinningRolling",
// nothing sent; the winners are `data`, read by `mapper` off the main thread.
Request searchGameWinningRolling(bool happy, ZqvNetAPIClient::Mapper mapper, Handler handler);
// A member's records: "stob/searchPartakeGameProduct" (10 a page) or
// "scoreGame/searchPartakeScoreGameIsWin" (6), with `memberId`, `status` ("1" running, "2"
// revealed), `pageIndex` and `limit`; the records are `data`.`root`.
Request searchPartakeGameProduct(bool happy, const std::string& memberId, const std::string& status, long pageIndex,
                                 Handler handler);
// The same, with a mapper for an accepted reply (run off the main thread; may be empty).
Request searchPartakeGameProduct(bool happy, const std::string& memberId, const std::string& status, long pageIndex,
                                 ZqvNetAPIClient::Mapper mapper, Handler handler);
// The page sizes of those lists.
inline long hallPageSize(bool happy) { return happy ? 6 : 10; }

}  // namespace PCMNWE
