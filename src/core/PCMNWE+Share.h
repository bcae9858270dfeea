#pragma once
// PCMNWE: the share content, which the payment-success page and the home hub's web pages ask for.
#include <optional>
#include <string>

#include "core/PCMNWE.h"

namespace PCMNWE {

// "share/searchShareContent" with `shareType`, `shareFunction` (only when given) and `memberId`;
// an accepted reply's `data` lists the share contents (ShareDataModel), the last one in force.
struct ShareContentQuery {
    std::string shareType;
    std::optional<std::string> shareFunction;
    std::string memberId;
};
Request searchShareContent(const ShareContentQuery& query, Handler handler);

}  // namespace PCMNWE
