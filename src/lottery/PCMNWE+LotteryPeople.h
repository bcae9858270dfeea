#pragma once
// PCMNWE: the requests of what stands around a draw's detail: the honour roll, the participation
// history, the member's lucky numbers, the share content of a treasure draw and the member's
// lottery record list. The lists page with `pageIndex` (0-based) and `limit` and put their rows in
// `root` inside `data`.
#include <string>

#include "core/PCMNWE.h"

namespace PCMNWE {

// "stob/searchGameStobDetailsChampion" with `gameId`: the five places of a treasure draw's honour
// roll, in place order (`data`: a list of LotteryDrawModel).
Request searchGameStobDetailsChampion(const std::string& gameId, Handler handler);

// One page of a draw's participation history, ten entries a page: `gameId`, `pageIndex`, `limit`
// "10". "stob/searchGameStobDetailsList" (treasure draws), "scoreGame/searchScoreGameDetailsList"
// (happy draws).
Request searchGameStobDetailsList(const std::string& gameId, long page, Handler handler);
Request searchScoreGameDetailsList(const std::string& gameId, long page, Handler handler);

// One page of the member's lucky numbers in a draw, a hundred a page: `memberId`, `id`,
// `pageIndex`, `limit` "100". "stob/searchGameLotteryNo" (treasure draws),
// "scoreGame/searchScoreGameLotteryNo" (happy draws).
struct LotteryNumbersPage {
    std::string memberId{};
    std::string drawId{};
    long page = 0;
};
Request searchGameLotteryNo(const LotteryNumbersPage& query, Handler handler);
Request searchScoreGameLotteryNo(const LotteryNumbersPage& query, Handler handler);

// "share/searchGameStobShare" with `shareType` "8" and `gameid`: the share content of a treasure
// draw (`data`: a ShareDataModel).
Request searchGameStobShare(const std::string& gameId, Handler handler);

// "stob/searchMyGame" with `memberId`: every draw of the two points games the member joined
// (`data`: a list of records).
Request searchMyGame(const std::string& memberId, Handler handler);

}  // namespace PCMNWE
