#pragma once
// PCMNWE: the requests of the home hub's channel pages, the background picker and the company
// card. Each posts to the main service base + path and hands the reply to the handler unchanged
// (the points balance is the core's: core/PCMNWE+Payment.h).
#include <string>

#include "core/PCMNWE+Adverts.h"  // the banner list ("common/ad") and the recommendations
#include "core/PCMNWE.h"

namespace PCMNWE {

// The state of one draw: "stob/searchGameDetail" (a treasure draw; `id` only when the code is not
// empty) or "scoreGame/searchScoreGameDetail" (a happy draw; `id` always), with `memberId`. An
// accepted reply's `data`.`status` is the draw's state.
Request searchGameDetail(const std::string& productCode, const std::string& memberId, Handler handler);
Request searchScoreGameDetail(const std::string& productCode, const std::string& memberId, Handler handler);

// "backgroundImg/searchBackgroundImgs" with `memberId` and `isTask` (only when not empty); an
// accepted reply's `data`.`systemBgImgList` lists the service's pictures (`imgUrl`, `thumbUrl`).
Request searchBackgroundImgs(const std::string& memberId, const std::string& isTask, Handler handler);

// "logos/logoList.action" with `typeCode` and `isTask` (only when not empty); an accepted reply's
// `data` is a list whose last element is the company's introduction (CompanyIntroModel).
Request logoListWithTypeCode(const std::string& typeCode, const std::string& isTask, Handler handler);

}  // namespace PCMNWE
