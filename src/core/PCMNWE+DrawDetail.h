#pragma once
// PCMNWE: the detail of one point draw, which the home channels ask for (to open the draw's
// detail in the state it is in) and the lottery's detail screens load.
#include <string>

#include "core/PCMNWE.h"

namespace PCMNWE {

// "stob/searchGameDetail" (a treasure draw) with `id` (only when not empty) and `memberId` ("" when
// nobody is logged in). An accepted reply's `data` is the draw.
Request searchGameDetail(const std::string& gameId, const std::string& memberId, Handler handler);
// "scoreGame/searchScoreGameDetail" (a happy draw) with `id` and `memberId`.
Request searchScoreGameDetail(const std::string& gameId, const std::string& memberId, Handler handler);

}  // namespace PCMNWE
