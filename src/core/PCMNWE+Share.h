#pragma once
// PCMNWE: the share contents, which the banner pages and the payment-success page both ask for.
#include <string>

#include "core/PCMNWE.h"

namespace PCMNWE {

// What a share-content request names.
struct ShareContentQuery {
    std::string shareType{};      // the kind of share ("5" a flight order, "6" a hotel order, a page's own)
    std::string shareFunction{};  // what the share is for; sent only when not empty
    std::string memberId{};
};

// "share/searchShareContent" {shareType, shareFunction (when given), memberId}; an accepted reply's
// `data` lists the share contents (ShareDataModel), the last one in force.
Request searchShareContent(const ShareContentQuery& query, Handler handler);

}  // namespace PCMNWE
