#pragma once
// Address helpers.
#include <string>

#include "platform/foundation/Value.h"

namespace UrlCommon {

// The query parameters of an address as a dictionary of texts: the part after "?" (up to a
// "#") split at "&", each pair split at its first "=". A pair without "=" gives its name with
// an empty value; empty pairs and pairs without a name are skipped; values are kept as they appear (not decoded).
// A later pair of the same name replaces an earlier one.
pf::Value queryParams(const std::string& address);

}  // namespace UrlCommon
