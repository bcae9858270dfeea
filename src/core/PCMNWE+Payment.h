#pragma once
// PCMNWE: the requests that screens of several features share (see PCMNWE.h): the payment-password
// details and the points balance.
#include <string>

#include "core/PCMNWE.h"

namespace PCMNWE {

// "member/detailsSecurity" on the main base with `memberId`. `data`: `paymentCode`, `isOnoff`,
// `gesturesPassword`, `isGesture` (SecurityDetails stores them).
Request detailsSecurity(const std::string& memberId, Handler handler);
// "score/queryScore" on the points base with "crvo.memberId". `data`: PCMAccountScoreModel.
Request queryScore(const std::string& memberId, Handler handler);

}  // namespace PCMNWE
