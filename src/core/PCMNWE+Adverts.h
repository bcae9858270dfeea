#pragma once
// PCMNWE: the banner list, which the home hub's pages and the companions square both ask for.
#include <string>

#include "core/PCMNWE.h"

namespace PCMNWE {

// "common/ad" with `code` "", `useFor` "2", `publishMarket` "guanfang" and `scope` (the banner
// slot: "1" the handpicked page, "3" the games pane, "5" the companions square); an accepted
// reply's `data`.`ads` lists the banners (AdvertModels).
Request advertListWithScope(const std::string& scope, Handler handler);

}  // namespace PCMNWE
