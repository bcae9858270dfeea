#pragma once
// Requests about the member that any feature makes (see PCMNWE.h).
#include <string>

#include "core/PCMNWE.h"

namespace PCMNWE {

// "member/detailsSecurity" with `memberId`: `data` holds `paymentCode`, `isOnoff`,
// `gesturesPassword` and `isGesture` (SecurityDetails::save keeps them).
Request securityDetails(const std::string& memberId, Handler handler);
// "score/queryScore" on the points service base with `crvo.memberId`: `data` is the points
// account (PCMAccountScoreModel; `usable_score` is the balance).
Request queryScore(const std::string& memberId, Handler handler);

}  // namespace PCMNWE
