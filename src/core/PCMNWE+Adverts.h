#pragma once
// PCMNWE: the banner list, which the home hub's pages and the companions square both ask for, and
// the recommendations, which the home hub's channel pages and the flight search form ask for.
#include <string>

#include "core/PCMNWE.h"

namespace PCMNWE {

// "common/ad" with `code` "", `useFor` "2", `publishMarket` "guanfang" and `scope` (the banner
// slot: "1" the handpicked page, "3" the games pane, "5" the companions square); an accepted
// reply's `data`.`ads` lists the banners (AdvertModels).
Request advertListWithScope(const std::string& scope, Handler handler);

// "recommend/recommendList" with `fortype` ("3" the handpicked page, "1" the flight search); an
// accepted reply's `data` is the recommendation (the handpicked page's SelectionModel, the flight
// search's pictures).
Request recommendListWithFortype(const std::string& fortype, Handler handler);

}  // namespace PCMNWE
